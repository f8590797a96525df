// The HTTP client against a small server on 127.0.0.1 run by the test.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <png.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Director.h"
#include "engine/net/AdServer.h"
#include "engine/net/Http.h"
#include "engine/scene/Texture.h"
#include "engine/testing/Harness.h"
#include "tests/support/LoadedLibraries.h"

using namespace engine;

namespace {

// Before any test: a linked library is mapped by then.
const bool curlMappedAtStart = testlibraries::isMapped("libcurl");

// Answers each connection with the canned reply of its path; "/slow"
// never answers, "/garbage" answers with bytes that are not HTTP.
class TestServer {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back for
    // url(). Listening starts before the thread does, so a client may connect as soon as the
    // constructor returns.
    TestServer() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 16);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _acceptor = std::thread([this] { acceptLoop(); });
    }
    // The order matters. The acceptor is joined first because it is the one that adds to
    // _handlers; after that the list can be walked. The listener closes last, since the acceptor
    // polls it until it ends.
    ~TestServer() {
        _stopping = true;
        _acceptor.join();
        for (auto& t : _handlers) t.join();
        close(_listener);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // May be called while the server runs, hence the lock; a second reply for the same path
    // replaces the first.
    void reply(const std::string& path, const std::string& bytes) {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies[path] = bytes;
    }

private:
    void acceptLoop() {
        while (!_stopping) {
            pollfd p{_listener, POLLIN, 0};
            // accept alone could block for good. Waking every 20 ms lets the loop notice
            // _stopping, so the destructor's join returns.
            if (poll(&p, 1, 20) <= 0) continue;
            int connection = accept(_listener, nullptr, nullptr);
            // A thread for each connection keeps an unanswered "/slow" from holding up the
            // requests that come after it.
            if (connection >= 0) _handlers.emplace_back([this, connection] { serve(connection); });
        }
    }
    void serve(int connection) {
        std::string request;
        char buffer[1024];
        // The headers end at the first blank line, which may arrive split over several reads, so
        // the search covers everything collected so far.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{connection, POLLIN, 0};
            if (_stopping || poll(&p, 1, 20) < 0) break;
            // On a timeout poll returns 0 and revents stays 0: go round again and look at
            // _stopping.
            if (!(p.revents & POLLIN)) continue;
            ssize_t n = read(connection, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, size_t(n));
        }
        // Takes the text between the first two spaces: in "GET /ad HTTP/1.1" start is 4 and the
        // next space is at 7, giving "/ad". With no space at all, npos + 1 wraps to 0 and the
        // whole text is taken.
        size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        std::optional<std::string> answer;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Copied out under the lock, so a slow send does not hold the mutex against reply() or
            // the other handlers.
            if (_replies.count(path)) answer = _replies[path];
        }
        // A path without a reply, such as "/slow", keeps its connection open and silent until the
        // server is destroyed.
        if (answer) {
            size_t sent = 0;
            while (sent < answer->size()) {
                // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
                // client that hung up early, as one may over the body cap, into an error return
                // instead of a SIGPIPE that would end the test program.
                ssize_t n = send(connection, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
        } else {
            while (!_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // For a reply without Content-Length this close is what marks the end of the body.
        close(connection);
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _acceptor;
    // Touched by the acceptor thread alone until the destructor has joined it, so it needs no
    // lock.
    std::vector<std::thread> _handlers;
    std::mutex _mutex;
    std::map<std::string, std::string> _replies;
};

// A copy of what the callback saw, so tests can look at it after the response is gone. `delivered`
// means the callback ran; `hasResponse` means it was also given a response.
struct Answer {
    bool delivered = false;
    bool hasResponse = false;
    bool succeed = false;
    long code = 0;
    std::string header, body, tag;
    std::thread::id thread;
};

struct HttpClientTest : ::testing::Test {
    engine::testing::Harness harness;
    TestServer server;
    HttpClient& client = HttpClient::getInstance();

    void SetUp() override {
        harness.runScene(Scene::create());
        // The client is shared by all tests, so its limits are set anew for each one; a test may
        // change them without restoring them.
        client.setTimeoutForConnect(2);
        client.setTimeoutForRead(2);
        client.setMaxBodyBytes(8 * 1024 * 1024);
        server.reply("/ad", "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                            "Set-Cookie: VQAppId=abc; path=/\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
        server.reply("/missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        // The length is given because the text contains zero bytes, at which the plain constructor
        // would stop. The blank line inside it leaves only the missing status line to mark it as
        // not HTTP.
        server.reply("/garbage", std::string("\x16\x03\x01\x00\xa5garbage\0\xff\r\n\r\nmore", 22));
    }
    void TearDown() override { AdServer::clearAddress(); }

    // Sends one request and returns once its callback has run. The callback holds a reference to
    // the local `answer`, which works because delivery happens in the step below, before the
    // return.
    Answer get(const std::string& url, const std::string& tag = "img.png") {
        Answer answer;
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(HttpRequest::Type::GET);
        request->setTag(tag);
        request->setResponseCallback([&answer](HttpClient*, HttpResponse* response) {
            answer.delivered = true;
            answer.thread = std::this_thread::get_id();
            if (!response) return;
            answer.hasResponse = true;
            answer.succeed = response->isSucceed();
            answer.code = response->getResponseCode();
            answer.header.assign(response->getResponseHeader().begin(), response->getResponseHeader().end());
            answer.body.assign(response->getResponseData().begin(), response->getResponseData().end());
            answer.tag = response->getHttpRequest()->getTag();
        });
        client.send(request);
        // The client keeps the request alive after its sender lets go.
        AutoreleasePool::current().drain();
        // Waits for the transfer to finish but must not run the callback: delivery belongs to the
        // next frame, so that game code is called on the main thread.
        client.waitForAll();
        EXPECT_FALSE(answer.delivered) << "delivered before a frame";
        harness.step();
        EXPECT_TRUE(answer.delivered);
        return answer;
    }
};

TEST_F(HttpClientTest, AGoodAnswerCarriesStatusRawHeadersAndBodyOnTheMainThread) {
    Answer a = get(server.url("/ad"));
    EXPECT_TRUE(a.hasResponse);
    EXPECT_TRUE(a.succeed);
    EXPECT_EQ(a.code, 200);
    EXPECT_EQ(a.body, "hello");
    EXPECT_EQ(a.tag, "img.png");
    EXPECT_EQ(a.thread, std::this_thread::get_id());
    // rfind with position 0 can only match at the start, so this checks that the raw header block
    // begins with the status line.
    EXPECT_EQ(a.header.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << a.header;
    EXPECT_NE(a.header.find("Set-Cookie: VQAppId=abc; path=/\r\n"), std::string::npos);
}

TEST_F(HttpClientTest, LibcurlIsLoadedByTheFirstRequestNotAtStart) {
    // Uses the value taken during static initialisation, as an earlier test in the same process
    // may have loaded the library by now.
    EXPECT_FALSE(curlMappedAtStart);
    EXPECT_TRUE(get(server.url("/ad")).succeed);
    EXPECT_TRUE(testlibraries::isMapped("libcurl"));
    EXPECT_TRUE(get(server.url("/ad")).succeed);
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailureWithItsCode) {
    Answer a = get(server.url("/missing"));
    EXPECT_TRUE(a.hasResponse);
    EXPECT_FALSE(a.succeed);
    EXPECT_EQ(a.code, 404);
}

TEST_F(HttpClientTest, EveryNetworkErrorIsAFailureResponse) {
    // A port nobody listens on: bound, then closed again.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 again lets the system choose. Once the socket is closed the number is known and
    // nothing listens there, so connecting is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    struct Case { std::string url; const char* what; };
    // Each address fails at a different stage, from having no host to a reply that cannot be
    // parsed. In every case the callback must still get a response, marked as failed and with an
    // empty body.
    const Case cases[] = {
        {refused, "connection refused"},
        {server.url("/garbage"), "garbage answer"},
        {"", "no address"},
        {"/brindlewick_ads/getad.php?platform=gogl&id=puddlemoor", "no server configured"},
        {"file:///etc/hostname", "not http"},
        {"http://no-such-host.invalid/", "unknown host"},
    };
    for (const Case& c : cases) {
        Answer a = get(c.url);
        EXPECT_TRUE(a.hasResponse) << c.what;
        EXPECT_FALSE(a.succeed) << c.what;
        EXPECT_TRUE(a.body.empty()) << c.what;
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
    client.setTimeoutForRead(1);
    auto start = std::chrono::steady_clock::now();
    Answer a = get(server.url("/slow"));
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(a.hasResponse);
    EXPECT_FALSE(a.succeed);
    // The lower bound shows that the client really waited for its 1 second limit, with 100 ms of
    // slack for timers; the upper one leaves room for a busy machine.
    EXPECT_GE(elapsed, std::chrono::milliseconds(900));
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST_F(HttpClientTest, ABodyAboveTheCapFails) {
    std::string big(5000, 'x');
    server.reply("/sized", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + big);
    // Without a length the cap is only seen while the body arrives.
    server.reply("/unsized", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
    // The 5000 byte body is over this cap. "/sized" announces that in its header, while "/unsized"
    // has to be cut off during the transfer.
    client.setMaxBodyBytes(4096);
    for (const char* path : {"/sized", "/unsized"}) {
        Answer a = get(server.url(path));
        EXPECT_TRUE(a.hasResponse) << path;
        EXPECT_FALSE(a.succeed) << path;
        EXPECT_TRUE(a.body.empty()) << path;
    }
    // A body exactly as large as the cap is accepted: the limit is inclusive.
    client.setMaxBodyBytes(5000);
    EXPECT_TRUE(get(server.url("/unsized")).succeed);
}

TEST_F(HttpClientTest, RequestsRunSideBySide) {
    client.setTimeoutForRead(2);
    std::vector<std::string> order;
    auto send = [&](const std::string& path) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(server.url(path));
        request->setTag(path);
        request->setResponseCallback([&order](HttpClient*, HttpResponse* r) { order.push_back(r->getHttpRequest()->getTag()); });
        client.send(request);
    };
    // The slow request goes first on purpose: a client working through a queue would deliver
    // "/slow" first, after its 2 second timeout, and fail the order check below.
    send("/slow");
    send("/ad");
    auto start = std::chrono::steady_clock::now();
    while (order.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        harness.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The quick answer does not wait behind the slow one.
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order.front(), "/ad");
    // The slow request still ends, by timing out, and its failure is delivered as the second
    // entry. Waiting here also matters because the callbacks refer to the local `order`.
    client.waitForAll();
    harness.step();
    EXPECT_EQ(order.size(), 2u);
}

// Encodes a picture of one uniform colour value in memory, or returns an empty string on failure.
// libpng is called twice: without a buffer it reports the size needed, then it writes into a
// string of that size.
std::string pngBytes(unsigned width, unsigned height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // Four bytes per RGBA pixel. The cast comes first so that the product is computed in size_t
    // rather than in unsigned.
    std::vector<png_byte> pixels(size_t(width) * height * 4, 0x80);
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return "";
    bytes.resize(size);
    return bytes;
}

// The downloaded house-ad picture becomes a texture, or fails cleanly.
TEST_F(HttpClientTest, ADownloadedPictureBecomesATextureOnlyWhenItIsASanePicture) {
    std::string good = pngBytes(40, 30);
    ASSERT_FALSE(good.empty());
    // The oversized pictures are valid PNGs one pixel past the limit on one side and 1 pixel on
    // the other, so the side limit is what rejects them, not the amount of data.
    struct Case { const char* path; std::string body; bool decodes; };
    const Case cases[] = {
        {"/good.png", good, true},
        {"/text.png", "<html>ad server error</html>", false},
        {"/truncated.png", good.substr(0, good.size() / 2), false},
        {"/wide.png", pngBytes(Image::kMaxSide + 1, 1), false},
        {"/tall.png", pngBytes(1, Image::kMaxSide + 1), false},
    };
    for (const Case& c : cases) {
        server.reply(c.path, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(c.body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + c.body);
        Answer a = get(server.url(c.path));
        // The transfer succeeds even for the bad pictures: the client does not judge the content,
        // the decoder does.
        ASSERT_TRUE(a.succeed) << c.path;
        Image* image = Image::createWithBytes(reinterpret_cast<const unsigned char*>(a.body.data()), a.body.size());
        EXPECT_EQ(image != nullptr, c.decodes) << c.path;
        if (!image) continue;
        Texture2D* texture = Texture2D::createWithImage(image);
        ASSERT_NE(texture, nullptr);
        // Only the 40 x 30 picture gets this far, so its size can be written out here.
        EXPECT_EQ(texture->getPixelsWide(), 40);
        EXPECT_EQ(texture->getPixelsHigh(), 30);
    }
}

TEST(AdServerAddress, IsWhatThePlatformSetWithoutATrailingSlash) {
    // The address is static and outlives a test, so it is cleared before the first check and again
    // at the end.
    AdServer::clearAddress();
    EXPECT_EQ(AdServer::getAddress(), "");
    AdServer::setAddress("http://127.0.0.1:8080//");
    // Both trailing slashes are gone, not just one.
    EXPECT_EQ(AdServer::getAddress(), "http://127.0.0.1:8080");
    AdServer::clearAddress();
    EXPECT_EQ(AdServer::getAddress(), "");
}

}  // namespace
