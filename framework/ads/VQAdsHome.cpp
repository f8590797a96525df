/*
 * Fetches one advertising picture over HTTP and keeps it together with the app id found in the
 * response's header text. downloadAd() sends the request and onAdDownLoaded() takes the answer,
 * checking status, id, size and picture in that order. The static fields are written only after
 * these checks pass, so a true AD_READY means that texture and id are both set. Until then
 * getLinkUrl() gives the developer page.
 */
#include "framework/ads/VQAdsHome.h"

#include "engine/base/Log.h"
#include "engine/net/Links.h"
#include "platform/services/Deployment.h"

using platform::Deployment;

namespace {
const char* const kRequestTag = "img.png";
const char* const kIdField = "VQAppId=";
const char* const kNoSpecificApp = "MOREAPPS";
const char* const kOtherMakerApp = "Bramblequill";
}  // namespace

engine::Texture2D* VQAdsHome::_adTexture = nullptr;
std::string VQAdsHome::_adId;
bool VQAdsHome::AD_READY = false;

void VQAdsHome::downloadAd() {
    std::string url = Deployment::houseAdUrl();
    if (url.empty()) {
        engine::log("House ad: no ad server set");
        return;
    }
    engine::HttpRequest* request = engine::HttpRequest::create();
    if (!request) return;
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag(kRequestTag);
    request->setResponseCallback(&VQAdsHome::onAdDownLoaded);
    engine::HttpClient::getInstance().send(request);
}

std::string VQAdsHome::parseAppId(const std::string& headerText) {
    size_t start = headerText.find(kIdField);
    if (start == std::string::npos) return "";
    start += std::char_traits<char>::length(kIdField);
    // From "VQAppId=pond;v=2" this cuts out "pond"; with neither ";" nor a newline after the
    // field, the rest of the text is taken.
    size_t end = headerText.find_first_of(";\n", start);
    std::string id = headerText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // HTTP header lines end in CR LF and the cut is made at the LF, so a CR can be left over.
    if (!id.empty() && id.back() == '\r') id.pop_back();
    // The id comes from the network and ends up in a store link, so whatever isPlainId() rejects
    // becomes "", which the callback treats as no ad.
    return Deployment::isPlainId(id) ? id : "";
}

void VQAdsHome::onAdDownLoaded(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) return;
    if (!response->isSucceed() || response->getResponseCode() != 200) {
        engine::log("House ad: no picture");
        return;
    }
    const std::vector<char>& header = response->getResponseHeader();
    std::string id = parseAppId(std::string(header.begin(), header.end()));
    if (id.empty()) {
        engine::log("House ad: no usable app id");
        return;
    }
    const std::vector<char>& body = response->getResponseData();
    if (body.empty() || body.size() > kMaxBodyBytes) {
        engine::log("House ad: picture refused");
        return;
    }
    engine::RefPtr<engine::Image> image(
        engine::Image::createWithBytes(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
    engine::Texture2D* texture = image ? engine::Texture2D::createWithImage(image.get()) : nullptr;
    if (!texture) {
        engine::log("House ad: picture refused");
        return;
    }
    // The static raw pointer needs a reference of its own; without it the texture could be freed
    // while _adTexture still points to it.
    texture->retain();
    if (_adTexture) _adTexture->release();
    _adTexture = texture;
    _adId = id;
    AD_READY = true;
}

std::string VQAdsHome::getLinkUrl() {
    if (!AD_READY || _adId == kNoSpecificApp) return Deployment::developerPageUrl();
    const char* prefix = _adId == kOtherMakerApp ? "com.marrowgate." : "com.brindlewick.";
    return Deployment::appDetailsUrl(prefix + _adId);
}

void VQAdsHome::goToLink() { engine::Links::openURL(getLinkUrl()); }
