/*
 * Drives all added libcurl transfers through one multi handle, without threads of its own. Work
 * runs in the Input stage, moves the transfers on, and calls and then drops the callback of each
 * one that finishes; WorkUntil does the same in a blocking loop. The pool borrows the easy
 * handles, so whoever adds one must remove it before cleaning it up.
 */
#include "engine/net/http_pool.h"

#include "engine/core/service.h"
#include "engine/net/network_error.h"
#include "engine/scene/stages.h"

namespace engine {

HttpPool::HttpPool() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK || !(_multi = curl_multi_init())) {
        throw NetworkError("cannot start the HTTP library");
    }
    Service<Stages>().On(Stage::Input, [this] { Work(); });
}

// Handles are detached before the multi handle goes, but not cleaned up, since they belong to
// their requests.
HttpPool::~HttpPool() {
    while (!_transfers.empty()) {
        Remove(_transfers.begin()->first);
    }
    curl_multi_cleanup(_multi);
}

void HttpPool::Add(CURL* transfer, std::function<void(CURLcode)> onDone) {
    if (const CURLMcode code = curl_multi_add_handle(_multi, transfer)) {
        throw NetworkError(curl_multi_strerror(code));
    }
    _transfers[transfer] = std::move(onDone);
}

// Removing a handle that has finished or was never added does nothing, so callers need not check.
void HttpPool::Remove(CURL* transfer) {
    if (_transfers.erase(transfer)) {
        curl_multi_remove_handle(_multi, transfer);
    }
}

void HttpPool::Work() {
    // One pass moves only a buffer or so, which once a frame would crawl. This bounds a frame's share.
    constexpr int mostPasses = 16;
    // Starting ready at 1 grants the first pass; after that, the zero-time wait below reports how
    // many sockets have something to do, and 0 ends the frame's work.
    for (int pass = 0, ready = 1; pass < mostPasses && ready > 0 && !_transfers.empty(); ++pass) {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            _transfers.at(message->easy_handle)(message->data.result);
            Remove(message->easy_handle);
        }
        curl_multi_wait(_multi, nullptr, 0, 0, &ready);
    }
}

void HttpPool::WorkUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    while (!_transfers.empty() && steady_clock::now() < deadline) {
        const auto left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms);
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
        Work();
    }
}

}  // namespace engine
