#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Packets between a server and its clients, over UDP. The engine's own: games use NetworkManager.
class Transport {
public:
    enum class Side { Server, Client };
    enum class Delivery {
        Reliable,  ///< Arrives once, and in order.
        Latest,    ///< May be lost, and never arrives after a later one.
    };

    struct Arrival {
        enum class Kind { Connected, Packet, Disconnected };
        Kind kind;
        int peer;  ///< From 1. The number of a peer that has left is given out again.
        std::string bytes;
    };

    /// A server listens at the address (port 0 takes a free one); a client starts to connect to it, and hears
    /// `Connected` or `Disconnected` later. Throws NetworkError.
    Transport(Side side, const std::string& address, int port, int mostPeers = 1);
    /// Tells the peers that it leaves.
    ~Transport();

    int Port() const;
    std::optional<Arrival> Receive();
    /// A peer that is not connected gets nothing.
    void Send(int peer, std::string_view bytes, Delivery delivery = Delivery::Reliable);
    /// Sends what is queued, which otherwise waits for the next `Receive`.
    void Flush();

    static bool AnyOpen();

private:
    struct Host;
    std::unique_ptr<Host> _host;
};

}  // namespace engine
