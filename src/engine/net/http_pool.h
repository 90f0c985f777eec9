#pragma once

#include <chrono>
#include <functional>
#include <map>

#include <curl/curl.h>

namespace engine {

/// Moves every HTTP transfer on, once a frame, and keeps connections for reuse. The engine's own.
class HttpPool {
public:
    HttpPool();
    HttpPool(const HttpPool&) = delete;
    ~HttpPool();

    void Add(CURL* transfer, std::function<void(CURLcode)> onDone);
    void Remove(CURL* transfer);
    /// Blocks until no transfer is left, or the deadline has come.
    void WorkUntil(std::chrono::steady_clock::time_point deadline);

private:
    void Work();

    CURLM* _multi;
    std::map<CURL*, std::function<void(CURLcode)>> _transfers;
};

}  // namespace engine
