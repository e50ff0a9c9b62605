#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {

struct Request {
    std::string url;
    long timeoutMs = 0;
    HttpClient::Callback callback;
};

struct Finished {
    HttpResponse response;
    HttpClient::Callback callback;
};

size_t CollectBody(char* data, size_t size, size_t count, void* userData) {
    auto* body = static_cast<std::string*>(userData);
    const size_t bytes = size * count;
    if (body->size() + bytes > HttpClient::kMaxBodyBytes) return 0;  // too large: curl aborts the transfer
    body->append(data, bytes);
    return bytes;
}

HttpResponse Transfer(const Request& request) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "GET " + request.url + ": cannot start a transfer";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread must not take signals for name lookups
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tumblekin");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        const std::string why = code == CURLE_WRITE_ERROR ? "the response is larger than the limit"
                                : errorText[0] ? errorText
                                               : curl_easy_strerror(code);
        response.error = "GET " + request.url + ": " + why;
        response.body.clear();
        return response;
    }
    response.ok = response.status >= 200 && response.status < 300;
    if (!response.ok) response.error = "GET " + request.url + ": HTTP status " + std::to_string(response.status);
    return response;
}

// One worker thread runs the transfers in order; the game thread collects the results.
class HttpWorker {
public:
    static HttpWorker& Get() {
        static HttpWorker worker;
        return worker;
    }

    ~HttpWorker() { Stop(); }

    void Submit(Request request) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            stopping_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        ++pending_;
        queue_.push_back(std::move(request));
        wake_.notify_one();
    }

    void Complete(HttpResponse response, HttpClient::Callback callback) {
        std::lock_guard lock(mutex_);
        ++pending_;
        finished_.push_back({std::move(response), std::move(callback)});
    }

    int Deliver() {
        std::deque<Finished> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(finished_);
            pending_ -= static_cast<int>(ready.size());
        }
        for (Finished& item : ready) {
            if (item.callback) item.callback(item.response);
        }
        return static_cast<int>(ready.size());
    }

    int Pending() {
        std::lock_guard lock(mutex_);
        return pending_;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            pending_ -= static_cast<int>(queue_.size());
            queue_.clear();
            wake_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Request request = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            HttpResponse response = Transfer(request);
            lock.lock();
            finished_.push_back({std::move(response), std::move(request.callback)});
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::deque<Finished> finished_;
    std::thread thread_;
    bool stopping_ = false;
    int pending_ = 0;
};

}  // namespace

void HttpClient::Get(const std::string& url, float timeoutSeconds, Callback callback) {
    if (!UrlOpener::IsAllowedUrl(url)) {
        HttpResponse refused;
        refused.error = "GET " + url + ": only http:// and https:// URLs are fetched";
        HttpWorker::Get().Complete(std::move(refused), std::move(callback));
        return;
    }
    const long timeoutMs = timeoutSeconds > 0.0f ? static_cast<long>(timeoutSeconds * 1000.0f) : 10000L;
    HttpWorker::Get().Submit({url, timeoutMs, std::move(callback)});
}

int HttpClient::DeliverCompleted() { return HttpWorker::Get().Deliver(); }

int HttpClient::PendingCount() { return HttpWorker::Get().Pending(); }

void HttpClient::Shutdown() { HttpWorker::Get().Stop(); }

}  // namespace engine
