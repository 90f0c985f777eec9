#pragma once

#include <functional>
#include <string>

#include "server/refusal.h"

namespace server {

/// What the service reads of a request. An absent header is empty.
struct Request {
    std::string method;
    std::string path;
    std::string query;  ///< What follows the question mark, still encoded.
    std::string authorization;
    std::string appId;
    std::string clientToken;
    std::string body;
};

struct Response {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// Each kind of work has its own threads, so that a queue of one kind delays no other.
enum class Lane { Read, Write, Password };

/// How a request is to be served, decided from its headers before any of its body is read.
struct Plan {
    Lane lane;
    std::size_t bodyLimit;
    std::function<Response(const Request&)> answer;
};

/// The response that tells a client of a refusal.
Response Explain(const Refusal& refusal);

}  // namespace server
