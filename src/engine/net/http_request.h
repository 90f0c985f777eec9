#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/net/network_error.h"

namespace engine {

struct HttpOptions {
    std::string url;                   ///< Only http and https are fetched, also after a redirect.
    std::string method = "GET";        ///< Only a GET follows redirects.
    std::vector<std::string> headers;  ///< Each as "Name: value".
    std::string body;
    double timeout = 20;         ///< Seconds of real time for the whole exchange.
    size_t sizeLimit = 8 << 20;  ///< Of the response's body, in bytes.
};

struct HttpResponse {
    int status = 0;
    std::string body;

    bool IsSuccess() const { return status / 100 == 2; }
};

/// One HTTP exchange. It starts when it is made, moves on with the frames without holding any up, and is
/// cancelled when it is destroyed. So one that is local to a routine ends with the routine's owner.
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    HttpRequest(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const;
    /// How much of the request's body has gone out.
    size_t BytesSent() const;
    /// 0..1; it stays 0 until the response's length is known.
    float DownloadProgress() const;

    /// Waits for the whole response, whatever its status, and hands it over; ask once. Throws NetworkError
    /// for a bad address, no connection, a time-out, and a body that is too large or cut short.
    Task<HttpResponse> Response();

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

/// Makes any text fit to stand as a value in a query, or as one step of a path.
std::string UrlEncode(std::string_view text);

}  // namespace engine
