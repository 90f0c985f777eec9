#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct Reply {
    long status = 0;  ///< Zero when no answer came.
    std::string contentType;
    std::string body;

    nlohmann::json Json() const { return nlohmann::json::parse(body); }

    /// Such as "404 not_found", or only the status when all went well.
    std::string Outcome() const;
};

/// Asks a server over HTTP, from any thread.
struct Client {
    std::string url;
    std::vector<std::string> headers;

    Reply Send(const std::string& method, const std::string& path, const std::string& body = "") const;
    Reply Get(const std::string& path) const { return Send("GET", path); }
    Reply Upload(const std::string& encodedName, const std::string& map = "map") const;
    nlohmann::json Maps(const std::string& query = "") const { return Get("/maps?" + query).Json()["maps"]; }

    /// The same client, signed in to a new account.
    Client Registered(const std::string& username) const;
};

/// A bare connection, for what no well-behaved client would send.
class RawConnection {
public:
    RawConnection(const std::string& url, const std::string& bytes);
    RawConnection(const RawConnection&) = delete;
    ~RawConnection();

    /// All that arrives until the server closes the connection.
    std::string ReadToEnd();

private:
    int _socket;
};
