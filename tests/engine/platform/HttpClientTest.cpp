/*
 * Tests the HTTP client against small socket servers on the loopback address, so no outside
 * network is needed. A request is started with Get, its transfer runs in the background, and its
 * callback runs only when the game thread drains finished requests, either through frames or by
 * calling DeliverCompleted. The tests cover success, an error status, a refused connection, a
 * rejected URL scheme and a shutdown during a transfer.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/platform/HttpClient.h"

namespace engine {
namespace {

// Answers one request on 127.0.0.1 with a fixed reply, then closes.
class OneShotServer {
public:
    explicit OneShotServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at 0, so the system picks a free one; getsockname below reads back
        // which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the listener and the port are ready. Clients that connect before
        // accept runs wait in the listen queue.
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        // On Linux this wakes a thread still blocked in accept, so the join also returns when no
        // client ever came. The join must finish before the members the thread uses are destroyed.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Read this only after the reply has arrived: the server thread finishes writing the request
    // before it sends.
    const std::string& request() const { return request_; }

private:
    void Serve() {
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[4096];
        // A request may arrive in several pieces, so reading goes on until the blank line that
        // ends the headers. A GET has no body to wait for.
        while (request_.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request_.append(buffer, static_cast<size_t>(got));
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test program.
        send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::string reply_;
    std::string request_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Runs game frames (which drain the finished requests) until the callback ran.
std::optional<HttpResponse> FetchThroughFrames(const std::string& url) {
    Runtime::Reset();
    HttpSystem http;
    Runtime::Get().AddSystem(&http);
    std::optional<HttpResponse> result;
    const std::thread::id gameThread = std::this_thread::get_id();
    bool onGameThread = false;
    HttpClient::Get(url, 5.0f, [&](const HttpResponse& response) {
        result = response;
        onGameThread = std::this_thread::get_id() == gameThread;
    });
    // Up to 1000 frames with 10 ms sleeps give at least 10 s, twice the request's 5 s time-out, so
    // a timed-out request can still report before the loop gives up.
    for (int frame = 0; frame < 1000 && !result; ++frame) {
        Runtime::Get().Frame(1.0 / 60.0);
        if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(onGameThread) << "callbacks run on the game thread";
    // The runtime was given a pointer to the local http system, so it is reset before that object
    // goes out of scope.
    Runtime::Reset();
    return result;
}

TEST(HttpClientTest, BodyArrivesOnTheGameThreadThroughTheFrameLoop) {
    // The body is 17 characters long, matching Content-Length.
    OneShotServer server("HTTP/1.0 200 OK\r\nContent-Length: 17\r\n\r\n{\"coinBonus\": 40}");
    auto response = FetchThroughFrames(server.Url("/settings.json"));
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->ok) << response->error;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "{\"coinBonus\": 40}");
    EXPECT_NE(server.request().find("GET /settings.json"), std::string::npos);
    EXPECT_EQ(HttpClient::PendingCount(), 0);
}

// The server did answer, so the status is kept, but ok is false and the error names the code.
TEST(HttpClientTest, ErrorStatusIsNotOk) {
    OneShotServer server("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    auto response = FetchThroughFrames(server.Url("/missing"));
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->status, 404);
    EXPECT_NE(response->error.find("HTTP status 404"), std::string::npos);
}

TEST(HttpClientTest, NoServerGivesAnErrorNamingTheUrl) {
    std::string url;
    {
        // Used only to obtain a port that was free a moment ago; after the block nobody listens
        // there, so the connection fails and the status stays 0.
        OneShotServer closed("");
        url = closed.Url("/gone");
    }  // the port is closed again
    auto response = FetchThroughFrames(url);
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->status, 0);
    EXPECT_NE(response->error.find("GET " + url), std::string::npos) << response->error;
}

// Remote settings come from a configurable URL; it must not become a way to read local files.
TEST(HttpClientTest, NonWebUrlFailsWithoutATransferButStillOnTheGameThread) {
    bool called = false;
    HttpResponse seen;
    HttpClient::Get("file:///etc/passwd", 1.0f, [&](const HttpResponse& response) {
        called = true;
        seen = response;
    });
    // Even an immediate refusal is queued, so callers can rely on the callback not running before
    // Get returns.
    EXPECT_FALSE(called) << "never from inside Get";
    EXPECT_EQ(HttpClient::DeliverCompleted(), 1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(seen.ok);
    EXPECT_NE(seen.error.find("only http:// and https:// URLs are fetched"), std::string::npos);
}

// A server that takes the connection and never answers must not hold up the game's exit: the
// bound here only tells a hang (the 60 s transfer time-out) from an exit.
TEST(HttpClientTest, ShutdownAbandonsATransferToAServerThatNeverAnswers) {
    // The system completes the connection from the listen queue although accept is never called,
    // so the client connects and then waits for a reply.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);  // connections queue up, nobody accepts or answers
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/settings.json";

    bool called = false;
    HttpClient::Get(url, 60.0f, [&](const HttpResponse&) { called = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the transfer is under way
    // Shutdown runs on its own thread so that the wait can be bounded to 5 s, far below the 60 s
    // transfer time-out.
    auto stopped = std::async(std::launch::async, [] { HttpClient::Shutdown(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the exit waited for the server";
    // Waits without a bound even if the check above failed, so that Shutdown has ended before the
    // next calls touch the client.
    stopped.wait();
    HttpClient::DeliverCompleted();
    EXPECT_FALSE(called) << "nothing is delivered into a closing game";
    EXPECT_EQ(HttpClient::PendingCount(), 0);
    close(listener);
}

}  // namespace
}  // namespace engine
