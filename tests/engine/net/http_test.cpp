/*
 * Tests HTTP requests and datagrams against sockets on the loopback address, so no outside network
 * is needed. OneAnswer serves one connection from its own thread while the test awaits the request
 * on the engine's side. The cases cover redirects, broken or oversized answers, refused protocols
 * and a request whose owner is destroyed. Atomic flags tell the test how far the silent server has
 * come.
 */
#include <thread>

#include <netinet/in.h>

#include "engine/core/descriptor.h"
#include "engine/net/datagram.h"
#include "engine/net/http_request.h"
#include "support/engine_test.h"

using namespace engine;
using namespace testing;

namespace {

/// Answers one request on loopback with fixed bytes, or given none stays silent until the client hangs up.
class OneAnswer {
public:
    explicit OneAnswer(std::string answer) {
        // No port is given, so the system picks a free one, and getsockname reads it back for the
        // url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::jthread([this, answer] {
            const Descriptor client(accept(_listener, nullptr, nullptr));
            char request[4096];
            // With an answer to give, one read is enough. Without one the loop goes on until the
            // client closes, so asked is set only by a silent server.
            while (recv(client, request, sizeof request, 0) > 0 && answer.empty()) {
                asked = true;
            }
            // The client may have hung up already; without the flag that could kill the whole
            // process with SIGPIPE.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            over = true;
            over.notify_one();
        });
    }
    // Wakes an accept that nobody has connected to, or joining the thread would hang.
    ~OneAnswer() { shutdown(_listener, SHUT_RDWR); }

    std::string url;
    std::atomic<bool> asked = false;
    std::atomic<bool> over = false;

private:
    Descriptor _listener{socket(AF_INET, SOCK_STREAM, 0)};
    // Declared last so that it is joined first, while the socket and the flags it uses still
    // exist.
    std::jthread _thread;
};

// The url is taken by value because the coroutine may outlive the caller's string. The request
// lives in the coroutine and ends with it.
Task<> Fetch(std::string url) {
    HttpRequest request({.url = url, .timeout = 1000});
    co_await request.Response();
}

std::string Redirect(const std::string& url) {
    return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + url + "\r\n\r\n";
}

using Http = EngineTest;

TEST_F(Http, OnlyAGetFollowsARedirect) {
    for (const auto& [method, status] : {std::pair{"GET", 200}, {"POST", 302}}) {
        // A POST stops at the 302, so in that round this server is never asked.
        OneAnswer target("HTTP/1.1 200 OK\r\n\r\nhello");
        OneAnswer first(Redirect(target.url));
        HttpRequest request({.url = first.url, .method = method});
        EXPECT_EQ(request.DownloadProgress(), 0);
        EXPECT_EQ(Await(request.Response()).status, status);
        EXPECT_EQ(request.DownloadProgress(), 1);
    }
}

TEST_F(Http, WhatIsNotAWholeAnswerWithinTheLimitsIsAnError) {
    // The limit is 8 bytes: nine are too many, and four of eight announced are too few. The empty
    // answer makes the server silent, and only that case gets a short timeout.
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\n\r\n123456789", "larger than 8"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n1234", "partial"},
        {Redirect("ftp://127.0.0.1:1/"), "protocol"},
        {"", "Timeout"},
    };
    for (const auto& [answer, error] : cases) {
        OneAnswer server(answer);
        HttpRequest request({.url = server.url, .timeout = answer.empty() ? 0.05 : 60, .sizeLimit = 8});
        EXPECT_THAT(ErrorOf([&] { Await(request.Response()); }), HasSubstr(error));
    }
    // The file does exist, so the error can only come from the refused protocol.
    Files::Write("private", "text");
    EXPECT_THAT(ErrorOf([&] { Await(Fetch("file://" + Files::Resolve("private").string())); }),
                HasSubstr("protocol"));
}

TEST_F(Http, ARequestEndsWithItsOwner) {
    OneAnswer silent("");
    SceneObject& owner = CreateObject("Owner");
    owner.transform->StartRoutine(Fetch(silent.url));
    // The request must be under way before its owner goes, or the test would not show that it is
    // broken off.
    ASSERT_TRUE(WaitUntil([&] { return silent.asked.load(); }, 60));
    Destroy(owner);
    Frames(2);
    // Returns once the server has seen the client hang up.
    silent.over.wait(false);
}

TEST(Datagram, LoopbackAnswersAPingAndAClosedPortIsAnError) {
    // Nothing is expected to listen on port 1, and the system's refusal must come back as an
    // error, not as a timeout.
    EXPECT_THROW(ExchangeDatagram("127.0.0.1", 1, "hello", 1000), NetworkError);
    try {
        EXPECT_TRUE(Ping("127.0.0.1", 10000));
    } catch (const NetworkError& error) {
        GTEST_SKIP() << "This user may not ping: " << error.what();
    }
}

}  // namespace
