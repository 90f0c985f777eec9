#include "server/http/listener.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <spdlog/spdlog.h>

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, Executor>;

constexpr unsigned minReaderThreads = 2;
constexpr unsigned maxReaderThreads = 8;
constexpr unsigned passwordThreads = 2;  // Each takes 64 MiB while it hashes.
constexpr std::size_t readBufferSize = 64 << 10;
constexpr auto queueTimeout = std::chrono::seconds(10);
constexpr auto acceptRetryDelay = std::chrono::milliseconds(100);

/// What all connections share. Queued work owns sockets, so the pools must end before the network does.
struct Shared {
    Settings settings;
    Listener::Router router;
    asio::io_context network{1};
    asio::thread_pool readers;
    asio::thread_pool writers;
    asio::thread_pool passwords{passwordThreads};

    asio::thread_pool& Pool(Lane lane) {
        return lane == Lane::Read ? readers : lane == Lane::Write ? writers : passwords;
    }
};

Response Answer(const Plan& plan, const Request& request, Clock::time_point queuedAt) {
    try {
        if (Clock::now() - queuedAt > queueTimeout) {
            throw Refusal(reason::unavailable, "The server is busy.");
        }
        return plan.answer(request);
    } catch (const Refusal& refusal) {
        return Explain(refusal);
    } catch (const std::exception& error) {
        spdlog::error("{} {} failed: {}", request.method, request.path, error.what());
        return Explain({reason::unavailable, "The server could not do that just now."});
    }
}

std::string FormatHead(const Response& response, bool keepAlive) {
    const auto phrase = http::obsolete_reason(http::int_to_status(response.status));
    auto head = fmt::format("HTTP/1.1 {} {}\r\nConnection: {}\r\n", response.status, phrase.to_string(),
                            keepAlive ? "keep-alive" : "close");
    if (!response.body.empty()) {
        head += fmt::format("Content-Type: {}\r\nContent-Length: {}\r\nX-Content-Type-Options: nosniff\r\n",
                            response.contentType, response.body.size());
    }
    return head + "\r\n";
}

/// One client's connection. It lives for as long as one of its steps is pending.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(Socket socket, Shared& shared)
        : _socket(std::move(socket)), _deadline(_socket.get_executor()), _shared(shared) {}

    void ReadHead() {
        _parser.emplace();
        _parser->body_limit(UINT64_MAX);  // The route's limit is not known yet.
        CloseAfter(_shared.settings.headerTimeout);
        http::async_read_header(_socket, _buffer, *_parser, Then(&Peer::Route));
    }

private:
    using Step = void (Peer::*)();

    struct Continuation {
        std::shared_ptr<Peer> peer;
        Step next;

        void operator()(error_code error, std::size_t) const { error ? peer->Fail(error) : (*peer.*next)(); }
    };

    Continuation Then(Step next) { return {shared_from_this(), next}; }

    void CloseAfter(Clock::duration time) {
        _deadline.expires_after(time);
        _deadline.async_wait([weak = weak_from_this()](error_code error) {
            if (const auto peer = weak.lock(); peer && !error && peer->_deadline.expiry() <= Clock::now()) {
                peer->_socket.close(error);
            }
        });
    }

    void Route() {
        const auto& head = _parser->get();
        const std::string target(head.target());
        const auto mark = target.find('?');
        _request = {.method = std::string(head.method_string()),
                    .path = target.substr(0, mark),
                    .query = mark == std::string::npos ? "" : target.substr(mark + 1),
                    .authorization = std::string(head[http::field::authorization]),
                    .appId = std::string(head["X-App-Id"]),
                    .clientToken = std::string(head["X-Client-Token"])};
        try {
            _plan = _shared.router(_request);
        } catch (const Refusal& refusal) {
            return Refuse(refusal);
        }
        if (_parser->is_done()) {
            return Dispatch();
        }
        if (_parser->content_length().value_or(0) > _plan.bodyLimit) {
            return Fail(http::error::body_limit);
        }
        _parser->body_limit(_plan.bodyLimit);
        CloseAfter(_shared.settings.transferTimeout);
        if (!boost::beast::iequals(head[http::field::expect], "100-continue")) {
            return ReadBody();
        }
        _head = "HTTP/1.1 100 Continue\r\n\r\n";
        Write({}, &Peer::ReadBody);
    }

    void ReadBody() {
        _buffer.reserve(readBufferSize);
        http::async_read(_socket, _buffer, *_parser, Then(&Peer::Dispatch));
    }

    void Dispatch() {
        _deadline.expires_at(Clock::time_point::max());
        _request.body = std::move(_parser->get().body());
        asio::post(_shared.Pool(_plan.lane), [peer = shared_from_this(), queuedAt = Clock::now()]() mutable {
            peer->_response = Answer(peer->_plan, peer->_request, queuedAt);
            auto& network = peer->_shared.network;
            asio::post(network, [peer = std::move(peer)] { peer->Respond(peer->_parser->keep_alive()); });
        });
    }

    void Fail(error_code error) {
        const bool malformed = error.category() == error_code(http::error::bad_method).category() &&
                               error != http::error::end_of_stream && error != http::error::partial_message;
        if (error == http::error::body_limit) {
            Refuse({reason::tooLarge, fmt::format("The body may have {} bytes at most.", _plan.bodyLimit)});
        } else if (malformed) {
            Refuse({reason::badRequest, "That is not a well-formed HTTP request."});
        }
    }

    /// Answers a request that was not read to its end, after which the connection is of no more use.
    void Refuse(const Refusal& refusal) {
        _response = Explain(refusal);
        Respond(false);
    }

    void Respond(bool keepAlive) {
        _head = FormatHead(_response, keepAlive);
        CloseAfter(_shared.settings.transferTimeout);
        Write(_response.body, keepAlive ? &Peer::ReadHead : &Peer::Close);
    }

    void Write(std::string_view body, Step next) {
        asio::async_write(_socket, std::array<asio::const_buffer, 2>{asio::buffer(_head), asio::buffer(body)},
                          Then(next));
    }

    void Close() {
        error_code ignored;
        _socket.shutdown(Socket::shutdown_send, ignored);
        CloseAfter(_shared.settings.headerTimeout);
        _buffer.clear();
        Drain();
    }

    // Closing with bytes unread would reset the connection, and the client might never see the response.
    void Drain() { _socket.async_read_some(_buffer.prepare(readBufferSize), Then(&Peer::Drain)); }

    Socket _socket;
    Timer _deadline;
    Shared& _shared;
    boost::beast::flat_buffer _buffer{readBufferSize};
    std::optional<http::request_parser<http::string_body>> _parser;
    Request _request;
    Plan _plan{};
    Response _response;
    std::string _head;
};

}  // namespace

class Listener::Acceptor {
public:
    Acceptor(const Settings& settings, int writerThreads, Router router)
        : _shared{
              .settings = settings,
              .router = std::move(router),
              .readers{std::clamp(std::thread::hardware_concurrency(), minReaderThreads, maxReaderThreads)},
              .writers{static_cast<std::size_t>(writerThreads)}} {
        try {
            asio::ip::tcp::resolver resolver(_shared.network);
            _socket = {_shared.network,
                       *resolver.resolve(settings.host, std::to_string(settings.port)).begin()};
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", settings.host, settings.port,
                                                 error.code().message()));
        }
        Accept();
        _thread = std::thread([this] { Run(); });
    }

    ~Acceptor() {
        _shared.network.stop();
        _thread.join();
        _shared.writers.join();
    }

    std::string Url() const {
        const auto local = _socket.local_endpoint();
        const auto host = local.address().to_string();
        return fmt::format("http://{}:{}", local.address().is_v6() ? "[" + host + "]" : host, local.port());
    }

private:
    void Run() {
        while (!_shared.network.stopped()) {
            try {
                _shared.network.run();
            } catch (const std::exception& error) {
                spdlog::error("A connection was dropped: {}", error.what());
            }
        }
    }

    void Accept() {
        _socket.async_accept([this](error_code error, Socket socket) {
            if (error) {
                // Most likely there are no descriptors left, and trying again at once would only spin.
                spdlog::warn("Cannot accept a connection: {}", error.message());
                _retry.expires_after(acceptRetryDelay);
                _retry.async_wait([this](error_code) { Accept(); });
                return;
            }
            Accept();
            socket.set_option(asio::ip::tcp::no_delay(true), error);
            std::make_shared<Peer>(std::move(socket), _shared)->ReadHead();
        });
    }

    Shared _shared;
    asio::basic_socket_acceptor<asio::ip::tcp, Executor> _socket{_shared.network};
    Timer _retry{_shared.network};
    std::thread _thread;
};

Listener::Listener(const Settings& settings, int writerThreads, Router router)
    : _acceptor(std::make_unique<Acceptor>(settings, writerThreads, std::move(router))),
      _url(_acceptor->Url()) {}

Listener::~Listener() = default;

}  // namespace server
