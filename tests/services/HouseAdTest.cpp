/*
 * Follows the house ad from the HTTP answer to the store link and the start menu's tile. VQAdsHome
 * keeps the outcome in statics, namely a ready flag, an app id and a texture: onAdDownLoaded fills
 * them, goToLink turns the id into an address, and VQNewAppInfo swaps its picture once the ad is
 * ready. Many cases hand a made-up response straight to the callback, while others run the
 * download against a small server on the loopback address. Links end in a recording opener, so no
 * browser starts. The addresses built by Deployment are checked as well, including the environment
 * variables that replace them.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdlib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "ServicesFixture.h"
#include "engine/app/Director.h"
#include "engine/net/AdServer.h"
#include "engine/net/Http.h"
#include "engine/net/Links.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/ads/VQAdsHome.h"
#include "framework/ads/VQNewAppInfo.h"
#include "platform/services/Deployment.h"

namespace {

// One canned answer, served to every connection on 127.0.0.1.
class TinyHttpServer {
public:
    explicit TinyHttpServer(std::string answer) : _answer(std::move(answer)) {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below, so runs
        // side by side do not compete for a fixed number.
        address.sin_port = 0;
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Listening starts before the constructor returns, so a client that connects before the
        // thread reaches accept waits in the queue and is not refused.
        listen(_socket, 4);
        // Started in the constructor's body, when all members exist, including the mutex and the
        // flag declared after _thread that serve uses.
        _thread = std::thread([this] { serve(); });
    }
    // The flag alone would not wake a thread blocked in accept; shutting the listening socket down
    // makes accept fail, and serve returns. The join must happen before the members go away, and
    // destroying a std::thread that is still joinable would end the process.
    ~TinyHttpServer() {
        _stopping = true;
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    // Returns a copy made under the lock, because the server thread may be writing the text. It is
    // empty until a request has arrived.
    std::string firstRequestLine() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requestLine;
    }

private:
    // Runs on the server's thread and handles one connection at a time until accept fails or the
    // flag is set.
    void serve() {
        while (!_stopping) {
            int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            // A request can arrive in pieces, so the blank line that ends the headers is searched
            // for in everything gathered so far. A body is not waited for, which is enough for a
            // GET.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                request.append(buffer, size_t(n));
            }
            {
                std::lock_guard<std::mutex> lock(_mutex);
                // Later requests do not replace the first line. Without a line break find gives
                // npos, and substr then keeps the whole text.
                if (_requestLine.empty()) _requestLine = request.substr(0, request.find("\r\n"));
            }
            size_t sent = 0;
            while (sent < _answer.size()) {
                // send may take only part of the data, so the loop goes on from the bytes already
                // sent. MSG_NOSIGNAL turns a connection closed by the client into an error result;
                // otherwise SIGPIPE could end the whole test process.
                ssize_t n = send(client, _answer.data() + sent, _answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
            close(client);
        }
    }
    std::string _answer;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::string _requestLine;
};

// Builds a complete answer. The headers are placed directly before Content-Length, so each one
// must bring its own line break, and any status other than 200 gets the text "Not Found". The body
// is appended by range because picture data may contain zero bytes.
std::string httpAnswer(int status, const std::string& headers, const std::vector<unsigned char>& body) {
    std::string answer = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") + "\r\n" +
                         headers + "Content-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n";
    answer.append(body.begin(), body.end());
    return answer;
}

// Collects the addresses given to Links in place of opening them, and can deliver an answer
// without any network. The opener returns true, so an address counts as opened.
class HouseAdTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Links::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The server address is static; left in place, it would make NoAdServerSetMeansNoRequest
        // send a request after all.
        engine::AdServer::clearAddress();
        ServicesTest::TearDown();
    }
    // A response as the HTTP client would deliver it.
    static engine::RefPtr<engine::HttpResponse> response(bool succeed, long code, const std::string& header,
                                                         const std::vector<unsigned char>& body) {
        engine::RefPtr<engine::HttpRequest> request(engine::HttpRequest::create());
        auto* made = new engine::HttpResponse(request.get());
        engine::RefPtr<engine::HttpResponse> out(made);
        // A new response starts with one reference and the RefPtr takes another. Releasing the
        // first leaves the RefPtr as the only owner, so the response is freed with its last
        // RefPtr.
        made->release();
        made->setSucceed(succeed);
        made->setResponseCode(code);
        made->header().assign(header.begin(), header.end());
        made->data().assign(body.begin(), body.end());
        return out;
    }
    // Calls the download callback directly, with no client. The temporary response lives until the
    // end of this statement, so the callback has to keep whatever the ad needs later.
    static void deliver(bool succeed, long code, const std::string& header, const std::vector<unsigned char>& body) {
        VQAdsHome::onAdDownLoaded(nullptr, response(succeed, code, header, body).get());
    }
    // Returns the address only if goToLink opened exactly one; an empty result means none or
    // several. Clearing the list first lets a loop call this again without counting earlier links.
    std::string linkOpened() {
        opened.clear();
        VQAdsHome::goToLink();
        return opened.size() == 1 ? opened.front() : "";
    }
    std::vector<std::string> opened;
};

const std::string kStore = "https://play.google.com";
const std::string kDeveloperPage = kStore + "/store/apps/developer?id=Brindlewick";

TEST_F(HouseAdTest, AppIdIsParsedFromTheHeaderText) {
    // The id ends at a semicolon, a line break or the end of the text, so "xyz\r\nX-Next: a;b"
    // gives xyz although the semicolon comes later. A length of 64 passes and 65 does not. An id
    // with a refused character is dropped whole, not cut short: abc&id=evil gives nothing, not
    // abc. The text with a zero byte needs its length of 20 spelled out, because a plain C string
    // would end after "ab".
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\nSet-Cookie: VQAppId=abc; path=/\r\n\r\n", "abc"},
        {"HTTP/1.1 200 OK\r\nX-Other: 1\r\nX-App: VQAppId=xyz", "xyz"},
        {"HTTP/1.1 200 OK\r\nX-App: VQAppId=xyz\r\nX-Next: a;b\r\n\r\n", "xyz"},
        {"X-App: VQAppId=Bramblequill;\r\n", "Bramblequill"},
        {"X-App: VQAppId=MOREAPPS;", "MOREAPPS"},
        {"X-App: VQAppId=a.b_c-9;", "a.b_c-9"},
        {"X-App: VQAppId=" + std::string(64, 'q') + ";", std::string(64, 'q')},
        // Missing, empty or hostile ids are refused.
        {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n\r\n", ""},
        {"X-App: VQAppId=;\r\n", ""},
        {"X-App: VQAppId=\r\n", ""},
        {"X-App: VQAppId=" + std::string(65, 'q') + ";", ""},
        {"X-App: VQAppId=abc&id=evil;", ""},
        {"X-App: VQAppId=../../x;", ""},
        {"X-App: VQAppId=a b;", ""},
        {"X-App: VQAppId=%2e%2e;", ""},
        {"X-App: VQAppId=abc#frag;", ""},
        {std::string("X-App: VQAppId=ab\0c;", 20), ""},
        {"X-App: VQAppId=\xd0\xb0\xd0\xb1;", ""},
    };
    for (const auto& [header, id] : cases) {
        SCOPED_TRACE(header);
        EXPECT_EQ(VQAdsHome::parseAppId(header), id);
    }
}

TEST_F(HouseAdTest, GoodAnswerMakesTheAdReadyAndLinksToTheAdvertisedApp) {
    deliver(true, 200, "HTTP/1.1 200 OK\r\nSet-Cookie: VQAppId=abc; path=/\r\n\r\n", pngBytes(40, 20));
    EXPECT_TRUE(VQAdsHome::AD_READY);
    EXPECT_EQ(VQAdsHome::_adId, "abc");
    ASSERT_NE(VQAdsHome::_adTexture, nullptr);
    EXPECT_EQ(VQAdsHome::_adTexture->getPixelsWide(), 40);
    EXPECT_EQ(linkOpened(), kStore + "/store/apps/details?id=com.brindlewick.abc");
}

TEST_F(HouseAdTest, LinkTargetsByAppId) {
    // The first two ids differ only in the case of one letter and still get different package
    // prefixes, so the special id is matched exactly. MOREAPPS names no app and opens the
    // developer's page.
    const std::pair<const char*, std::string> cases[] = {
        {"Bramblequill", kStore + "/store/apps/details?id=com.marrowgate.Bramblequill"},
        {"bramblequill", kStore + "/store/apps/details?id=com.brindlewick.bramblequill"},
        {"MOREAPPS", kDeveloperPage},
        {"Puddlemoor", kStore + "/store/apps/details?id=com.brindlewick.Puddlemoor"},
    };
    for (const auto& [id, url] : cases) {
        SCOPED_TRACE(id);
        deliver(true, 200, std::string("X-App: VQAppId=") + id + ";\r\n", pngBytes(8, 8));
        EXPECT_TRUE(VQAdsHome::AD_READY);
        EXPECT_EQ(linkOpened(), url);
    }
}

TEST_F(HouseAdTest, FailedOrUnusableAnswersLeaveTheAdNotReady) {
    const std::vector<unsigned char> picture = pngBytes(8, 8);
    const std::vector<unsigned char> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // Half of a good picture keeps its opening bytes, so looking only at the start of the data
    // would let it pass.
    std::vector<unsigned char> truncated(picture.begin(), picture.begin() + long(picture.size() / 2));
    // The 404 row carries a good id and a good picture, so its failed status alone must reject it.
    // The last two rows are too large in different ways: one body is a single byte over
    // kMaxBodyBytes, while the other picture is only 1 pixel high but 5000 wide.
    const struct {
        const char* what;
        bool succeed;
        long code;
        std::string header;
        std::vector<unsigned char> body;
    } cases[] = {
        {"status 404", false, 404, "X-App: VQAppId=abc;\r\n", picture},
        {"failed transfer", false, 0, "", {}},
        {"200 without an id", true, 200, "Content-Type: image/png\r\n", picture},
        {"200 with an empty id", true, 200, "X-App: VQAppId=;\r\n", picture},
        {"200 with a hostile id", true, 200, "X-App: VQAppId=x?y=z;\r\n", picture},
        {"200 with a body that is no picture", true, 200, "X-App: VQAppId=abc;\r\n", garbage},
        {"200 with a truncated picture", true, 200, "X-App: VQAppId=abc;\r\n", truncated},
        {"200 with an empty body", true, 200, "X-App: VQAppId=abc;\r\n", {}},
        {"200 with a picture past the size cap", true, 200, "X-App: VQAppId=abc;\r\n",
         std::vector<unsigned char>(VQAdsHome::kMaxBodyBytes + 1, 0)},
        {"200 with an oversized picture", true, 200, "X-App: VQAppId=abc;\r\n", pngBytes(5000, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(c.succeed, c.code, c.header, c.body);
        EXPECT_FALSE(VQAdsHome::AD_READY);
        EXPECT_EQ(VQAdsHome::_adTexture, nullptr);
        // Without a usable ad the link still leads somewhere: it falls back to the developer's
        // page.
        EXPECT_EQ(linkOpened(), kDeveloperPage);
    }
    // The callback also accepts a null response and treats it as a failed download.
    VQAdsHome::onAdDownLoaded(nullptr, nullptr);
    EXPECT_FALSE(VQAdsHome::AD_READY);
}

TEST_F(HouseAdTest, DownloadFromARealServer) {
    TinyHttpServer server(httpAnswer(200, "Set-Cookie: VQAppId=abc; path=/\r\n", pngBytes(32, 16)));
    engine::AdServer::setAddress(server.address());
    VQAdsHome::downloadAd();
    // The results are read only after the transfer has finished and one more frame has run;
    // checking right after downloadAd would race with the network.
    engine::HttpClient::getInstance().waitForAll();
    harness().step();
    EXPECT_EQ(server.firstRequestLine(), "GET /brindlewick_ads/getad.php?platform=gogl&id=puddlemoor HTTP/1.1");
    EXPECT_TRUE(VQAdsHome::AD_READY);
    EXPECT_EQ(VQAdsHome::_adId, "abc");
    EXPECT_EQ(linkOpened(), kStore + "/store/apps/details?id=com.brindlewick.abc");
}

TEST_F(HouseAdTest, DownloadAnsweredWithNotFound) {
    // The answer carries a valid id despite its 404, so the developer's page below shows that the
    // id of a failed answer is not used.
    TinyHttpServer server(httpAnswer(404, "Set-Cookie: VQAppId=abc; path=/\r\n", {'n', 'o'}));
    engine::AdServer::setAddress(server.address());
    VQAdsHome::downloadAd();
    engine::HttpClient::getInstance().waitForAll();
    harness().step();
    EXPECT_FALSE(VQAdsHome::AD_READY);
    EXPECT_EQ(linkOpened(), kDeveloperPage);
}

TEST_F(HouseAdTest, NoAdServerSetMeansNoRequest) {
    VQAdsHome::downloadAd();
    engine::HttpClient::getInstance().waitForAll();
    harness().step();
    EXPECT_FALSE(VQAdsHome::AD_READY);
}

TEST_F(HouseAdTest, OutboundAddressesFollowTheDeploymentSettings) {
    using platform::Deployment;
    EXPECT_EQ(Deployment::appDetailsUrl("com.brindlewick.puddlemoor"),
              kStore + "/store/apps/details?id=com.brindlewick.puddlemoor");
    EXPECT_EQ(Deployment::appDetailsUrl("com.brindlewick.puddlemoorhd"),
              kStore + "/store/apps/details?id=com.brindlewick.puddlemoorhd");
    // An & in the package name would add a second parameter to the address, so such a name gets
    // the developer's page.
    EXPECT_EQ(Deployment::appDetailsUrl("com.x&id=y"), kDeveloperPage);
    EXPECT_EQ(Deployment::webSiteUrl(), "https://www.brindlewick.com/");
    EXPECT_EQ(Deployment::privacyPageUrl(), "https://www.brindlewick.com/privacy-policy/");

    // The setting ends in a slash and the paths begin with one; the expected address shows that
    // only one of them remains.
    Deployment::setStoreUrl("http://127.0.0.1:9/");
    EXPECT_EQ(Deployment::developerPageUrl(), "http://127.0.0.1:9/store/apps/developer?id=Brindlewick");
    setenv("PUDDLEMOOR_WEB_SITE", "https://example.org/maker/", 1);
    // The reset makes the changed environment count, and it also drops the store address set
    // above, which is why the developer's page is back at its default.
    Deployment::reset();
    EXPECT_EQ(Deployment::privacyPageUrl(), "https://example.org/maker/privacy-policy/");
    EXPECT_EQ(Deployment::developerPageUrl(), kDeveloperPage);
    unsetenv("PUDDLEMOOR_WEB_SITE");
    Deployment::reset();

    // The ad server comes from the environment, with no default.
    unsetenv("PUDDLEMOOR_AD_SERVER");
    EXPECT_EQ(Deployment::getAdServer(), "");
    setenv("PUDDLEMOOR_AD_SERVER", "http://ads.example.com/", 1);
    Deployment::reset();
    EXPECT_EQ(Deployment::getAdServer(), "http://ads.example.com");
    // The variable is removed before the last reset, so the tests that follow do not pick up this
    // server.
    unsetenv("PUDDLEMOOR_AD_SERVER");
    Deployment::reset();
}

// --- the start menu's tile ---------------------------------------------

class NewAppTileTest : public HouseAdTest {
protected:
    // Registers a plain 60 x 40 frame under the name of the tile's placeholder, so the tile can be
    // created without the game's picture files, and then runs an empty scene to hold it.
    void SetUp() override {
        HouseAdTest::SetUp();
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        // Four bytes for each of the 60 x 40 pixels make 9600. initWithRawData is given only a
        // pointer and the two sides, so the buffer has to match them.
        std::vector<unsigned char> pixels(60 * 40 * 4, 200);
        ASSERT_TRUE(image->initWithRawData(pixels.data(), 60, 40));
        engine::Texture2D* texture = engine::Texture2D::createWithImage(image.get());
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 60, 40)), "newappinfo.png");
        scene = engine::Scene::create();
        harness().runScene(scene);
    }
    // Returns null if the tile could not be created, which callers check before using it. The
    // scene holds the tile once it is added.
    VQNewAppInfo* addTile() {
        VQNewAppInfo* tile = VQNewAppInfo::create();
        if (tile) scene->addChild(tile, 5);
        return tile;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(NewAppTileTest, PlaceholderUntilTheDownloadThenThePictureAtAQuarterOfItsPixels) {
    VQNewAppInfo* tile = addTile();
    ASSERT_NE(tile, nullptr);
    engine::Sprite* placeholder = tile->getPicture();
    EXPECT_EQ(tile->getContentSize(), engine::Size(60, 40));
    EXPECT_EQ(tile->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(placeholder->getPosition(), engine::Vec2(0, 0));
    // Frames alone change nothing: while no ad is ready, the same placeholder sprite stays.
    harness().step(3);
    EXPECT_EQ(tile->getPicture(), placeholder);

    deliver(true, 200, "X-App: VQAppId=abc;\r\n", pngBytes(200, 100));
    harness().step();
    engine::Sprite* shown = tile->getPicture();
    ASSERT_NE(shown, placeholder);
    EXPECT_EQ(shown->getParent(), tile);
    EXPECT_EQ(shown->getLocalZOrder(), 15);
    // A quarter of 200 x 100 pixels is 50 x 25. The tile itself keeps the placeholder's 60 x 40,
    // the old sprite is gone, since one child remains, and the update is no longer scheduled, so
    // the tile stops looking for an ad after the swap.
    EXPECT_EQ(shown->getScale(), 0.25f);
    EXPECT_EQ(shown->getBoundingBox().size, engine::Size(50, 25));
    EXPECT_EQ(tile->getChildrenCount(), 1u);
    EXPECT_EQ(tile->getContentSize(), engine::Size(60, 40));
    EXPECT_FALSE(tile->isUpdateScheduled());
}

TEST_F(NewAppTileTest, TileMadeAfterTheDownloadSwapsOnItsFirstFrame) {
    // The ad is ready before the tile exists, so the tile has to look at the stored state and
    // cannot rely on being told of a download.
    deliver(true, 200, "X-App: VQAppId=abc;\r\n", pngBytes(100, 100));
    VQNewAppInfo* tile = addTile();
    ASSERT_NE(tile, nullptr);
    harness().step();
    EXPECT_EQ(tile->getPicture()->getTexture(), VQAdsHome::_adTexture);
}

TEST_F(NewAppTileTest, OversizedPictureIsScaledDownToTwiceThePlaceholder) {
    deliver(true, 200, "X-App: VQAppId=abc;\r\n", pngBytes(2000, 400));
    VQNewAppInfo* tile = addTile();
    ASSERT_NE(tile, nullptr);
    harness().step();
    // A quarter of 2000 x 400 would be 500 x 100, wider than twice the placeholder, 120 x 80.
    // Fitting the width gives a scale of 120 / 2000 = 0.06, and 400 x 0.06 is the height of 24.
    engine::Rect box = tile->getPicture()->getBoundingBox();
    EXPECT_NEAR(box.size.width, 120.f, 0.01f);
    EXPECT_NEAR(box.size.height, 24.f, 0.01f);
}

TEST_F(NewAppTileTest, QuickTapsAlwaysComeBackToTheRestScale) {
    VQNewAppInfo* tile = addTile();
    ASSERT_NE(tile, nullptr);
    tile->tap();
    harness().step(4);
    EXPECT_LT(tile->getPicture()->getScale(), 1.f);
    // The taps come two frames apart, early enough to meet a picture that is still shrunk. If a
    // tap took the scale of that moment as the one to return to, the picture would end up smaller
    // than it began.
    for (int i = 0; i < 5; ++i) {
        tile->tap();
        harness().step(2);
    }
    // Half a second without taps lets the last animation run out before the scale is compared with
    // 1.
    harness().advance(0.5f);
    EXPECT_FLOAT_EQ(tile->getPicture()->getScale(), 1.f);
}

}  // namespace
