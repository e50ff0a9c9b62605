/*
 * Fetches web documents and local files on one background thread and hands the results back on the
 * thread that collects them. Get and ReadFile queue a request, the worker handles one at a time,
 * and callbacks run inside DeliverCompleted, so the game has to call that regularly. A single
 * mutex guards the queues and the pending count; it is released while a transfer or a callback
 * runs. A refused URL skips the worker but is delivered the same way. Shutdown drops what is
 * queued and waits for the thread to end.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {

struct Request {
    std::string url;  // or the path of a local file
    bool localFile = false;
    long timeoutMs = 0;
    HttpClient::Callback callback;
};

// How often a waiting transfer looks whether the game is shutting down: exit never waits longer.
constexpr int kStopCheckMs = 50;

using Clock = std::chrono::steady_clock;

struct Finished {
    HttpResponse response;
    HttpClient::Callback callback;
};

size_t CollectBody(char* data, size_t size, size_t count, void* userData) {
    auto* body = static_cast<std::string*>(userData);
    const size_t bytes = size * count;
    // Returning fewer bytes than were offered ends the transfer with CURLE_WRITE_ERROR, which
    // Transfer turns into the message about the size limit.
    if (body->size() + bytes > HttpClient::kMaxBodyBytes) return 0;  // too large: curl aborts the transfer
    body->append(data, bytes);
    return bytes;
}

// Runs the transfer in slices so that a stalled server holds up neither the game nor its exit.
CURLcode Perform(CURL* curl, const std::atomic<bool>& stopping) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, curl);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // Checked before the stop flag, so a transfer that has just finished keeps its real
        // result.
        if (running == 0) break;
        if (stopping) {
            // Borrows curl's own abort code; no callback installed here returns it, so Transfer
            // can read it as a shutdown.
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kStopCheckMs, nullptr);
    }
    // A failed connection does not show in the return value of curl_multi_perform; the outcome
    // comes as a message. After a stop there is no such message, and the code set above stands.
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
    // The easy handle must leave the multi handle before either is cleaned up. It stays open for
    // the caller, who still reads the status from it.
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

HttpResponse Transfer(const Request& request, const std::atomic<bool>& stopping) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "GET " + request.url + ": cannot start a transfer";
        return response;
    }
    // curl writes into this buffer while the handle is in use, so it has to live until the cleanup
    // below.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes, so a server cannot send the transfer on to a
    // local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // This limit covers the whole transfer, including the connection and up to three redirects.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread must not take signals for name lookups
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tumblekin");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    const CURLcode code = Perform(curl, stopping);
    // Must come before the cleanup, which ends the handle. The status is 0 when no HTTP answer
    // arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        const std::string why = code == CURLE_WRITE_ERROR           ? "the response is larger than the limit"
                                : code == CURLE_ABORTED_BY_CALLBACK ? "stopped: the game is closing"
                                : errorText[0]                      ? errorText
                                                                    : curl_easy_strerror(code);
        response.error = "GET " + request.url + ": " + why;
        // A partial body is thrown away, so callers never see half a document.
        response.body.clear();
        return response;
    }
    // An HTTP error keeps its body: a 404 comes back with ok false, an error text and whatever
    // page the server sent.
    response.ok = response.status >= 200 && response.status < 300;
    if (!response.ok) response.error = "GET " + request.url + ": HTTP status " + std::to_string(response.status);
    return response;
}

HttpResponse Failed(const std::string& path, const std::string& why) {
    HttpResponse response;
    response.error = path + ": " + why;
    return response;
}

// A local source may be anything with a name: a pipe that never ends, /dev/zero, a folder.
// It is read without blocking, up to the size limit and the time-out.
HttpResponse ReadLocal(const Request& request, const std::atomic<bool>& stopping) {
    // O_NONBLOCK also keeps open itself from waiting for a writer on a named pipe, and O_CLOEXEC
    // keeps the descriptor out of programs the game starts.
    const int fd = open(request.url.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Failed(request.url, std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    // Opening a folder for reading succeeds, and only the read would fail, so it is caught here
    // with a clearer message.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        return Failed(request.url, "is a folder, not a file");
    }
    HttpResponse response;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(request.timeoutMs);
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // Checked before appending, so the body never exceeds the limit. A source that always
            // has data, such as /dev/zero, ends here, because the loop goes straight on to the
            // next read.
            if (response.body.size() + static_cast<size_t>(got) > HttpClient::kMaxBodyBytes) {
                response = Failed(request.url, "larger than the limit of " +
                                                   std::to_string(HttpClient::kMaxBodyBytes) + " bytes");
                break;
            }
            response.body.append(buffer, static_cast<size_t>(got));
            continue;
        }
        if (got == 0) {
            response.ok = true;
            break;
        }
        if (errno == EINTR) continue;
        // Either of these codes means there is no data yet, as with a pipe whose writer is slow;
        // other errors are final.
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            response = Failed(request.url, std::string("cannot be read: ") + std::strerror(errno));
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            response = Failed(request.url, "no complete document within " + std::to_string(request.timeoutMs) + " ms");
            break;
        }
        if (stopping) {
            response = Failed(request.url, "stopped: the game is closing");
            break;
        }
        pollfd wait{fd, POLLIN, 0};
        // With 2000 ms left this waits at most 50 ms and looks again; with 30 ms left it waits at
        // most 30. The result is not needed, as the next read tells what happened.
        poll(&wait, 1, static_cast<int>(std::min<long long>(left, kStopCheckMs)));
    }
    close(fd);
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
        // The thread starts with the first request, and again after a Stop, since a joined thread
        // is no longer joinable. curl's global setup has to be done before the worker uses it.
        if (!thread_.joinable()) {
            if (!curlReady_) curlReady_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            stopping_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        ++pending_;
        queue_.push_back(std::move(request));
        wake_.notify_one();
    }

    // True when nothing is queued or running any more (the results may wait for delivery).
    bool WaitUntilIdle(std::chrono::milliseconds longest) {
        std::unique_lock lock(mutex_);
        // Both parts are needed: the queue is already empty while its last request is still
        // running.
        return idle_.wait_for(lock, longest, [this] { return queue_.empty() && !busy_; });
    }

    // Takes an answer that needs no worker. It still waits for Deliver, so a callback never runs
    // inside the call that made the request.
    void Complete(HttpResponse response, HttpClient::Callback callback) {
        std::lock_guard lock(mutex_);
        ++pending_;
        finished_.push_back({std::move(response), std::move(callback)});
    }

    int Deliver() {
        std::deque<Finished> ready;
        {
            std::lock_guard lock(mutex_);
            // Taking the whole list under the lock lets the callbacks run without it. A callback
            // may therefore start another request without a deadlock, and that result waits for a
            // later Deliver.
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

    // A running transfer is abandoned within kStopCheckMs: a stalled server never holds up the exit.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Counts off just the queued requests, whose callbacks are dropped uncalled. A running
            // one is counted off in Run, and finished ones can still be delivered.
            pending_ -= static_cast<int>(queue_.size());
            queue_.clear();
            wake_.notify_all();
        }
        // The lock must be free here, because Run needs it to finish. curl is cleaned up after the
        // join, when no transfer can be using it.
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(mutex_);
        if (curlReady_) curl_global_cleanup();
        curlReady_ = false;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Request request = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitUntilIdle cannot see an empty queue and
            // an idle worker in between.
            busy_ = true;
            lock.unlock();
            HttpResponse response = request.localFile ? ReadLocal(request, stopping_) : Transfer(request, stopping_);
            lock.lock();
            busy_ = false;
            // Once a stop is asked for, even a completed result is discarded and its callback is
            // not called.
            if (stopping_) {
                --pending_;
                return;
            }
            finished_.push_back({std::move(response), std::move(request.callback)});
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    std::deque<Finished> finished_;
    std::thread thread_;
    // Atomic because transfers read it without holding the mutex.
    std::atomic<bool> stopping_ = false;
    bool busy_ = false;
    bool curlReady_ = false;
    // Requests not yet handed back: raised on submission, lowered when Deliver takes the result or
    // a stop discards the request.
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
    // 2.5 seconds become 2500 ms; zero or less selects ten seconds.
    const long timeoutMs = timeoutSeconds > 0.0f ? static_cast<long>(timeoutSeconds * 1000.0f) : 10000L;
    HttpWorker::Get().Submit({url, false, timeoutMs, std::move(callback)});
}

void HttpClient::ReadFile(const std::string& path, float timeoutSeconds, Callback callback) {
    const long timeoutMs = timeoutSeconds > 0.0f ? static_cast<long>(timeoutSeconds * 1000.0f) : 10000L;
    HttpWorker::Get().Submit({path, true, timeoutMs, std::move(callback)});
}

bool HttpClient::WaitUntilIdle(float seconds) {
    return HttpWorker::Get().WaitUntilIdle(std::chrono::milliseconds(static_cast<long>(seconds * 1000.0f)));
}

int HttpClient::DeliverCompleted() { return HttpWorker::Get().Deliver(); }

int HttpClient::PendingCount() { return HttpWorker::Get().Pending(); }

void HttpClient::Shutdown() { HttpWorker::Get().Stop(); }

}  // namespace engine
