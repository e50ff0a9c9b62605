#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

struct HttpResponse {
    bool ok = false;         // transfer finished with a 2xx status
    long status = 0;         // HTTP status, 0 when no response came
    std::string body;
    std::string error;       // what went wrong, naming the URL
};

// HTTP(S) GET, and reads of local files, for remote settings. The transfer runs on a worker thread; the
// callback runs on the game thread when the HttpSystem drains finished
// requests at the start of a frame (the game itself is single-threaded).
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr size_t kMaxBodyBytes = 4 * 1024 * 1024;

    // Only http:// and https:// URLs (also across redirects); others fail at once.
    static void Get(const std::string& url, float timeoutSeconds, Callback callback);
    // Reads a local file on the worker thread with the same size limit and a time-out, so a pipe
    // that never ends or an endless device neither blocks the game nor fills its memory.
    static void ReadFile(const std::string& path, float timeoutSeconds, Callback callback);
    // Waits at most `seconds` until every queued request has finished (not yet delivered);
    // true when they have.
    static bool WaitUntilIdle(float seconds);
    // Runs the callbacks of finished requests; returns how many ran.
    static int DeliverCompleted();
    static int PendingCount();  // queued or running, not yet delivered
    // Stops the worker, abandoning a running transfer at once (the app at exit), and releases curl.
    static void Shutdown();
};

// Drains HttpClient's finished requests at the start of every frame.
class HttpSystem : public EngineSystem {
public:
    int Order() const override { return SystemOrder::Downloads; }
    void BeginFrame() override { HttpClient::DeliverCompleted(); }
};

}  // namespace engine
