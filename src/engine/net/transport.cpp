/*
 * Wraps one ENet host, which listens as a server or connects as a client. ENet does its network
 * work only inside calls, so the owner has to keep calling Receive, which takes one event at a
 * time until it returns nothing. Peers are known outside by their slot in the host, counted from
 * 1.
 */
#include "engine/net/transport.h"

#include <span>

#include <enet/enet.h>
#include <fmt/core.h>

#include "engine/net/datagram.h"

namespace engine {
namespace {

/// One channel for both deliveries, so that an object's position never overtakes its spawning.
constexpr size_t channelCount = 1;
constexpr size_t largestPacket = 64 << 10;
constexpr enet_uint32 shortestSilenceMilliseconds = 5000;
constexpr enet_uint32 longestSilenceMilliseconds = 10000;

int openCount = 0;

}  // namespace

struct Transport::Host {
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> enet{nullptr, enet_host_destroy};

    std::span<ENetPeer> Peers() const { return {enet->peers, enet->peerCount}; }
};

Transport::Transport(Side side, const std::string& address, int port, int mostPeers)
    : _host(std::make_unique<Host>()) {
    // Runs once in the process, and its result is kept: after a failure every later Transport
    // throws as well.
    static const bool started = enet_initialize() == 0;
    const ENetAddress place{LookUpHost(address), CheckedPort(port)};
    const bool listens = side == Side::Server;
    _host->enet.reset(started ? enet_host_create(listens ? &place : nullptr, mostPeers, channelCount, 0, 0)
                              : nullptr);
    if (!_host->enet || (!listens && !enet_host_connect(_host->enet.get(), &place, channelCount, 0))) {
        throw NetworkError(
            fmt::format("cannot {} {}:{}", listens ? "listen on" : "connect to", address, port));
    }
    _host->enet->maximumPacketSize = largestPacket;
    // Counted only after the last throw, because a constructor that throws runs no destructor to
    // count it down again.
    ++openCount;
}

Transport::~Transport() {
    // Has to come before the disconnects, which discard whatever is still queued for a peer.
    Flush();
    for (ENetPeer& peer : _host->Peers()) {
        enet_peer_disconnect_now(&peer, 0);
    }
    --openCount;
}

int Transport::Port() const {
    return _host->enet->address.port;
}

std::optional<Transport::Arrival> Transport::Receive() {
    ENetEvent event;
    if (enet_host_service(_host->enet.get(), &event, 0) <= 0) {
        return std::nullopt;
    }
    // ENet counts slots from 0, so slot 0 becomes peer 1, and Send takes the 1 off again.
    // Disconnected stands unless the event turns out to be one of the other two kinds.
    Arrival arrival{Arrival::Kind::Disconnected, event.peer->incomingPeerID + 1};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        arrival.kind = Arrival::Kind::Connected;
        enet_peer_timeout(event.peer, 0, shortestSilenceMilliseconds, longestSilenceMilliseconds);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        arrival.kind = Arrival::Kind::Packet;
        arrival.bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
    }
    return arrival;
}

void Transport::Send(int peer, std::string_view bytes, Delivery delivery) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet only once it is queued. When it refuses, as for a peer that is not
    // connected or a packet above 65536 bytes, the packet must be destroyed here or it leaks.
    if (packet && enet_peer_send(&_host->Peers()[peer - 1], 0, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void Transport::Flush() {
    enet_host_flush(_host->enet.get());
}

bool Transport::AnyOpen() {
    return openCount > 0;
}

}  // namespace engine
