#pragma once
// HTTP GET on libcurl, off the main thread; callbacks on the main thread.

#include <functional>
#include <string>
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
    void setTimeoutForRead(int seconds) { _totalTimeout = seconds; }
    void setMaxBodyBytes(size_t bytes) { _maxBody = bytes; }
    size_t getMaxBodyBytes() const { return _maxBody; }
    // Blocks until every request sent so far has delivered (tests, exit).
    void waitForAll();

private:
    int _connectTimeout = 10;
    int _totalTimeout = 30;
    size_t _maxBody = 8 * 1024 * 1024;
};

}  // namespace engine
