#pragma once
// HTTP GET on libcurl, off the main thread; callbacks on the main thread.

#include <cstddef>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET };
    HttpRequest() = default;
    static HttpRequest* create();

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }
    // The response may be null (no answer at all).
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;
    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getResponseCallback() const { return _callback; }

private:
    std::string _url;
    Type _type = Type::GET;
    std::string _tag;
    Callback _callback;
};

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;
    HttpRequest* getHttpRequest() const { return _request; }
    // The transfer completed with a 2xx status.
    bool isSucceed() const { return _succeed; }
    long getResponseCode() const { return _code; }
    // All header lines as received, "\r\n" included.
    const std::vector<char>& getResponseHeader() const { return _header; }
    const std::vector<char>& getResponseData() const { return _data; }
    const std::string& getErrorBuffer() const { return _error; }

    void setSucceed(bool ok) { _succeed = ok; }
    void setResponseCode(long code) { _code = code; }
    std::vector<char>& header() { return _header; }
    std::vector<char>& data() { return _data; }
    void setErrorBuffer(const std::string& e) { _error = e; }

private:
    HttpRequest* _request;
    bool _succeed = false;
    long _code = 0;
    std::vector<char> _header, _data;
    std::string _error;
};

class HttpClient {
public:
    static HttpClient& getInstance();
    // Retains the request while it runs; the callback is delivered through
    // Director::postToMainThread. Every network error is a failure response.
    void send(HttpRequest* request);
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    // The whole transfer, connection included.
    void setTimeoutForRead(int seconds) { _totalTimeout = seconds; }
    int getTimeoutForRead() const { return _totalTimeout; }
    // A longer body fails the request.
    void setMaxBodyBytes(size_t bytes) { _maxBody = bytes; }
    size_t getMaxBodyBytes() const { return _maxBody; }
    // Blocks until every request sent so far has finished on its worker and
    // posted its reply; the next frame delivers the replies (tests, exit).
    void waitForAll();
    // Cuts every running transfer short and waits for its worker; the
    // answers are posted as ever (the Director's reset drops them unrun).
    // The timeouts and the body cap go back to their defaults.
    void reset();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    ~HttpClient();
    struct Job;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void run(std::shared_ptr<Job> job, std::shared_ptr<std::atomic<bool>> done);
    void joinFinished();
    void abortAll();

    static constexpr int kConnectTimeout = 10;
    static constexpr int kTotalTimeout = 30;
    static constexpr size_t kMaxBody = 8 * 1024 * 1024;
    int _connectTimeout = kConnectTimeout;
    int _totalTimeout = kTotalTimeout;
    size_t _maxBody = kMaxBody;
    std::mutex _mutex;
    std::condition_variable _idle;
    int _running = 0;
    std::vector<Worker> _workers;
    std::atomic<bool> _aborting{false};
};

}  // namespace engine
