/*
 * Runs HTTP GET requests on one worker thread each and reports every outcome through the request's
 * callback on the main thread. send copies what the transfer needs into a Job, the worker performs
 * it with a libcurl loaded on demand, and run posts the Job back for delivery. Failures of any
 * kind, including a missing libcurl or a thread that cannot start, travel the same path as a
 * response marked unsuccessful. _running and _idle let waitForAll wait for the workers, while
 * _aborting tells running transfers to stop.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/app/Director.h"
#include "engine/base/EngineState.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"

namespace engine {

namespace {
// Header text beyond this is not a real ad server's answer.
constexpr size_t kMaxHeaderBytes = 256 * 1024;

// libcurl is opened by the first request, not linked: loaded, it and the
// TLS, SSH, LDAP and Kerberos libraries it needs hold about 5 MB, and most
// sessions send nothing.
struct Curl {
    // The types come from curl's own header, so calls through these pointers are checked without
    // linking the library.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    std::string error;  // why it cannot be used; empty once it can
    bool ready = false;

    void open(const char* soname) {
        SharedLibrary library(soname);
        // The chain stops at the first missing function, which is the one the library's error then
        // names.
        const bool all = library.find(globalInit, "curl_global_init") &&
                         library.find(globalCleanup, "curl_global_cleanup") &&
                         library.find(easyInit, "curl_easy_init") && library.find(easySetopt, "curl_easy_setopt") &&
                         library.find(easyPerform, "curl_easy_perform") &&
                         library.find(easyGetinfo, "curl_easy_getinfo") &&
                         library.find(easyCleanup, "curl_easy_cleanup") &&
                         library.find(easyStrerror, "curl_easy_strerror");
        if (!all) {
            fail(library.getError());
            return;
        }
        if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            fail("it does not start");
            return;
        }
        ready = true;
    }
    void fail(const std::string& why) {
        error = "libcurl cannot be loaded (" + why + ")";
        logWarning("HTTP: %s", error.c_str());
    }
};

std::once_flag curlOpened;
Curl curlLibrary;

// Loads it on the first call (on the worker of the first request).
const Curl& curl() {
    // Workers arriving together wait here until the loading is over, so none sees a half-filled
    // table. A failed load is not tried again: later requests get the stored error.
    std::call_once(curlOpened, [] { curlLibrary.open(PUDDLEMOOR_CURL_LIBRARY); });
    return curlLibrary;
}
}  // namespace

HttpRequest* HttpRequest::create() {
    auto* request = new (std::nothrow) HttpRequest();
    if (request) request->autorelease();
    return request;
}

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {
    if (_request) _request->retain();
}

HttpResponse::~HttpResponse() {
    if (_request) _request->release();
}

// What a worker needs and produces. Only plain data crosses threads: the
// request's reference count is touched on the main thread alone.
struct HttpClient::Job {
    HttpRequest* request = nullptr;  // retained by send, released on the main thread
    std::string url;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    size_t maxBody = 0;
    // Points into the client, which joins its workers before it is destroyed.
    const std::atomic<bool>* aborting = nullptr;

    bool succeed = false;
    long code = 0;
    std::vector<char> header, data;
    std::string error;
    bool bodyTooLarge = false;
    bool headerTooLarge = false;

    // Covers a job destroyed without delivery; deliver clears `request` first, so the reference is
    // never dropped twice.
    ~Job() {
        if (request) request->release();
    }
    void perform();
    void deliver(HttpClient* client);
    static size_t onBody(char* bytes, size_t size, size_t count, void* user);
    static size_t onHeader(char* bytes, size_t size, size_t count, void* user);
    static int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
};

size_t HttpClient::Job::onBody(char* bytes, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = size * count;
    // Counts what really arrives, since a server need not announce a length. With a limit of 100
    // and 90 bytes held, a chunk of 20 is refused whole. Returning fewer bytes than were offered
    // makes curl fail the transfer, and the flag lets perform say why.
    if (job->data.size() + n > job->maxBody) {
        job->bodyTooLarge = true;
        return 0;
    }
    job->data.insert(job->data.end(), bytes, bytes + n);
    return n;
}

size_t HttpClient::Job::onHeader(char* bytes, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = size * count;
    // A redirect's headers give way to those of the answer that follows.
    if (n >= 5 && std::memcmp(bytes, "HTTP/", 5) == 0) job->header.clear();
    if (job->header.size() + n > kMaxHeaderBytes) {
        job->headerTooLarge = true;
        return 0;
    }
    job->header.insert(job->header.end(), bytes, bytes + n);
    return n;
}

int HttpClient::Job::onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* job = static_cast<Job*>(user);
    // A non-zero answer makes curl abandon the transfer.
    return job->aborting && job->aborting->load() ? 1 : 0;
}

void HttpClient::Job::perform() {
    const Curl& lib = engine::curl();
    if (!lib.ready) {
        error = lib.error;
        return;
    }
    CURL* curl = lib.easyInit();
    if (!curl) {
        error = "cannot start a transfer";
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = "";
    lib.easySetopt(curl, CURLOPT_URL, url.c_str());
    lib.easySetopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for timeouts, which would be unsound with several threads.
    lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easySetopt(curl, CURLOPT_MAXREDIRS, 3L);
    lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    lib.easySetopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    // Refuses early when the size is known in advance; onBody catches the rest.
    lib.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody));
    lib.easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // The callbacks are static because curl takes plain C function pointers; the job comes back to
    // them through the data options.
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    lib.easySetopt(curl, CURLOPT_WRITEDATA, this);
    lib.easySetopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    lib.easySetopt(curl, CURLOPT_HEADERDATA, this);
    // Despite the name, 0 turns progress calls on; without it onProgress would never run and
    // aborting would have to wait for the timeout.
    lib.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib.easySetopt(curl, CURLOPT_XFERINFODATA, this);

    CURLcode result = lib.easyPerform(curl);
    lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    lib.easyCleanup(curl);

    // Success needs a status from 200 to 299. A 404 gives the error "status 404" but keeps its
    // headers and body, while a transfer that broke off loses its partial body.
    if (result == CURLE_OK) {
        succeed = code >= 200 && code < 300;
        if (!succeed) error = "status " + std::to_string(code);
        return;
    }
    succeed = false;
    data.clear();
    // Our own flags are tested first, because curl reports a refusing callback only as a general
    // write error.
    if (bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
        error = "body larger than " + std::to_string(maxBody) + " bytes";
    else if (headerTooLarge)
        error = "header too large";
    else
        error = errorBuffer[0] ? errorBuffer : lib.easyStrerror(result);
}

void HttpClient::Job::deliver(HttpClient* client) {
    // Takes over the job's reference, released at the end, after the callback has used the
    // request.
    HttpRequest* owned = request;
    request = nullptr;
    if (!succeed) logWarning("HTTP: request %s failed: %s", owned->getTag().c_str(), error.c_str());
    auto* response = new (std::nothrow) HttpResponse(owned);
    if (response) {
        response->setSucceed(succeed);
        response->setResponseCode(code);
        response->header() = std::move(header);
        response->data() = std::move(data);
        response->setErrorBuffer(error);
    }
    // The callback may keep the response by retaining it.
    if (owned->getResponseCallback()) owned->getResponseCallback()(client, response);
    // Drops the creation reference, so the response dies here unless the callback retained it.
    if (response) response->release();
    owned->release();
}

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    [[maybe_unused]] static const bool enrolled = EngineState::enroll(EngineService::Http, [] { client.reset(); });
    return client;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // At exit, running transfers are cut short rather than waited for.
    abortAll();
    // Comes after the join, as no transfer may be running during curl's cleanup.
    if (curlLibrary.ready) curlLibrary.globalCleanup();
}

void HttpClient::abortAll() {
    // Raised before joining so that transfers end at their next progress call, and lowered
    // afterwards so that later requests are not cut short.
    _aborting = true;
    for (Worker& worker : _workers)
        if (worker.thread.joinable()) worker.thread.join();
    _workers.clear();
    _aborting = false;
}

void HttpClient::reset() {
    abortAll();
    _connectTimeout = kConnectTimeout;
    _totalTimeout = kTotalTimeout;
    _maxBody = kMaxBody;
}

// Joins only workers that have set `done`, so send does not wait for transfers still under way.
void HttpClient::joinFinished() {
    std::erase_if(_workers, [](Worker& worker) {
        if (!worker.done->load()) return false;
        worker.thread.join();
        return true;
    });
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    joinFinished();
    auto job = std::make_shared<Job>();
    request->retain();
    job->request = request;
    // URL and limits are copied here, so later changes to the request or client do not reach a
    // running transfer.
    job->url = request->getUrl();
    // Seconds become milliseconds: 5 gives 5000.
    job->connectTimeoutMs = static_cast<long>(_connectTimeout) * 1000;
    job->totalTimeoutMs = static_cast<long>(_totalTimeout) * 1000;
    job->maxBody = _maxBody;
    job->aborting = &_aborting;
    auto done = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Counted before the thread exists, so a quick worker cannot lower the count first.
        ++_running;
    }
    try {
        _workers.push_back({std::thread(&HttpClient::run, this, job, done), done});
    } catch (const std::system_error&) {
        // No thread to run it on: the answer is a failure all the same.
        job->error = "cannot start a worker";
        run(std::move(job), std::move(done));
    }
}

void HttpClient::run(std::shared_ptr<Job> job, std::shared_ptr<std::atomic<bool>> done) {
    // An error set beforehand means send found no thread; the transfer is skipped, since it would
    // block the caller, but the failure is still posted.
    if (job->error.empty()) job->perform();
    // The posted task holds the only reference, so the request is released
    // on the main thread even when the task is dropped unrun.
    Director::getInstance().postToMainThread([job = std::move(job)]() { job->deliver(&HttpClient::getInstance()); });
    {
        std::lock_guard<std::mutex> lock(_mutex);
        --_running;
    }
    _idle.notify_all();
    // Stored last, so a join prompted by it has almost nothing left to wait for.
    done->store(true);
}

// Returns once every result has been posted; the callbacks themselves run later, when the main
// thread takes up the posted tasks.
void HttpClient::waitForAll() {
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _running == 0; });
}

}  // namespace engine
