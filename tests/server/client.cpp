/*
 * Sends HTTP requests with libcurl for the server tests, and opens raw sockets for bytes that need
 * not form a proper request. A Client holds an address and headers, and its helpers, such as
 * Upload and Registered, go through Send. A request that gets no answer leaves status 0 and does
 * not throw.
 */
#include "client.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <unistd.h>

#include "scratch.h"

namespace {

constexpr long patienceSeconds = 60;

// libcurl gives the length as the third argument, its second being 1, and takes a smaller return
// value for a write error.
std::size_t Append(char* bytes, std::size_t, std::size_t size, void* body) {
    static_cast<std::string*>(body)->append(bytes, size);
    return size;
}

}  // namespace

std::string Reply::Outcome() const {
    return status < 400 ? std::to_string(status) : fmt::format("{} {}", status, std::string(Json()["error"]));
}

Reply Client::Send(const std::string& method, const std::string& path, const std::string& body) const {
    // One handle a thread, so that connections are kept alive as the game's are.
    thread_local const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> list(nullptr, curl_slist_free_all);
    for (const auto& header : headers) {
        // The append returns the list's head; releasing it first keeps reset from freeing a list
        // still in use.
        list.reset(curl_slist_append(list.release(), header.c_str()));
    }
    Reply reply;
    CURL* curl = handle.get();
    // Drops the options of the previous request but keeps its connections open.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, (url + path).c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, patienceSeconds);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    if (!body.empty()) {
        // The size is given because the body may hold zero bytes; libcurl keeps only the pointer,
        // which stays valid through the call.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    }
    if (curl_easy_perform(curl) == CURLE_OK) {
        const char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        reply.contentType = type ? type : "";
    }
    return reply;
}

Reply Client::Upload(const std::string& encodedName, const std::string& map) const {
    // The body is map and picture end to end, and mapSize tells where the first stops: 3 for the
    // default "map".
    return Send("POST", fmt::format("/maps?name={}&mapSize={}", encodedName, map.size()), map + jpeg);
}

Client Client::Registered(const std::string& username) const {
    const nlohmann::json credentials{{"username", username}, {"password", "still water"}};
    const std::string token = Send("POST", "/accounts", credentials.dump()).Json()["token"];
    Client signedIn = *this;
    signedIn.headers.push_back("Authorization: Bearer " + token);
    return signedIn;
}

RawConnection::RawConnection(const std::string& url, const std::string& bytes)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Takes only the port from the URL and connects to the loopback address.
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const timeval patience{.tv_sec = patienceSeconds};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
        throw std::runtime_error("Cannot send to " + url);
    }
}

RawConnection::~RawConnection() {
    close(_socket);
}

std::string RawConnection::ReadToEnd() {
    std::string received;
    char buffer[4096];
    for (ssize_t size; (size = read(_socket, buffer, sizeof buffer)) != 0;) {
        // Zero is an orderly close; a reset or 60 seconds of silence gives a negative size
        // instead.
        if (size < 0) {
            throw std::runtime_error("The server did not close the connection cleanly");
        }
        received.append(buffer, size);
    }
    return received;
}
