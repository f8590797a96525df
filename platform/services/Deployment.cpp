/*
 * Resolves the deployment's base addresses and builds page addresses from them. Each setting is an
 * optional that stays empty until its first read, when the environment or else the fallback fills
 * it; a setter fills it directly, so the environment is then not consulted. Stored values carry no
 * trailing slash, which lets the builders append paths that begin with one.
 */
#include "platform/services/Deployment.h"

#include <cstdlib>
#include <optional>

#include "engine/net/AdServer.h"

namespace platform {

namespace {

const char* const kDefaultStoreUrl = "https://play.google.com";
const char* const kDefaultWebSite = "https://www.brindlewick.com";
const char* const kDeveloperId = "Brindlewick";
const char* const kHouseAdPath = "/brindlewick_ads/getad.php?platform=gogl&id=puddlemoor";
const size_t kMaxPackageLength = 128;

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

struct Setting {
    const char* environment;
    const char* fallback;
    std::optional<std::string> value;

    const std::string& get() {
        // An empty optional means not read yet, which differs from a stored empty string. Later
        // changes of the environment go unnoticed until reset.
        if (!value) {
            const char* fromEnvironment = std::getenv(environment);
            value = withoutTrailingSlash(fromEnvironment && *fromEnvironment ? fromEnvironment : fallback);
        }
        return *value;
    }
};

Setting storeUrl{"PUDDLEMOOR_STORE_URL", kDefaultStoreUrl, std::nullopt};
Setting webSite{"PUDDLEMOOR_WEB_SITE", kDefaultWebSite, std::nullopt};
Setting adServer{"PUDDLEMOOR_AD_SERVER", "", std::nullopt};

}  // namespace

std::string Deployment::getStoreUrl() { return storeUrl.get(); }
std::string Deployment::getWebSite() { return webSite.get(); }
std::string Deployment::getAdServer() { return adServer.get(); }
void Deployment::setStoreUrl(const std::string& url) { storeUrl.value = withoutTrailingSlash(url); }
void Deployment::setWebSite(const std::string& url) { webSite.value = withoutTrailingSlash(url); }

void Deployment::reset() {
    storeUrl.value.reset();
    webSite.value.reset();
    adServer.value.reset();
}

bool Deployment::isPlainId(const std::string& id, size_t maxLength) {
    if (id.empty() || id.size() > maxLength) return false;
    for (char c : id) {
        // Explicit ASCII ranges keep the test independent of the locale and let no '&', '/' or '%'
        // into a query.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string Deployment::appDetailsUrl(const std::string& package) {
    // A package that is empty, longer than 128 characters or not plain falls back to the
    // developer's page.
    if (!isPlainId(package, kMaxPackageLength)) return developerPageUrl();
    return getStoreUrl() + "/store/apps/details?id=" + package;
}

std::string Deployment::developerPageUrl() { return getStoreUrl() + "/store/apps/developer?id=" + kDeveloperId; }

std::string Deployment::webSiteUrl() { return getWebSite() + "/"; }

std::string Deployment::privacyPageUrl() { return getWebSite() + "/privacy-policy/"; }

std::string Deployment::houseAdUrl() {
    // Asks the engine, not getAdServer, so the result follows the address the engine currently
    // holds.
    std::string server = engine::AdServer::getAddress();
    return server.empty() ? "" : server + kHouseAdPath;
}

}  // namespace platform
