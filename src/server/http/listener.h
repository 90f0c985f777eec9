#pragma once

#include <memory>

#include "server/http/message.h"
#include "server/settings.h"

namespace server {

/// Serves HTTP/1.1 while it lives. One thread moves all bytes without ever waiting, and a request reaches a
/// worker only when it has arrived in full, so a slow client holds up no other.
class Listener {
public:
    /// Called on the network thread with a request that has no body yet. It must not wait; it may throw a
    /// `Refusal`.
    using Router = std::function<Plan(const Request&)>;

    Listener(const Settings& settings, int writerThreads, Router router);
    ~Listener();

    const std::string& Url() const { return _url; }

private:
    class Acceptor;
    std::unique_ptr<Acceptor> _acceptor;
    std::string _url;
};

}  // namespace server
