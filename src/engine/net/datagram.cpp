/*
 * Carries out single blocking IPv4 exchanges: a UDP request with its reply, and an ICMP echo. Both
 * resolve the host, open a socket that a Descriptor holds, connect and send through Send, then
 * wait in Receive against a steady-clock deadline. Send and Receive leave the reason for a failure
 * in errno, which Fail puts into a NetworkError; Ping instead answers false once its socket is
 * open.
 */
#include "engine/net/datagram.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include "engine/core/descriptor.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(std::string_view action) {
    throw NetworkError(fmt::format("cannot {}: {}", action, std::strerror(errno)));
}

// Connecting a datagram socket fixes its peer without any handshake. From then on recv takes
// packets from that host alone, and a refused UDP port can show up as an error there.
bool Send(int socket, uint32_t host, uint16_t port, std::string_view bytes) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {host}};
    return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           send(socket, bytes.data(), bytes.size(), 0) >= 0;
}

/// Nothing when the deadline passes or the network reports a failure; `errno` then says which.
std::optional<std::string> Receive(int socket, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        // Rounding up keeps the last fraction of a millisecond from becoming a zero wait that
        // spins: 0.4 ms left polls for 1 ms. The deadline can pass after the loop's test, so a
        // negative rest is raised to 0 below.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wanted{socket, POLLIN};
        poll(&wanted, 1, std::max(0, static_cast<int>(left.count())));
        char bytes[2048];
        // The result of poll is not looked at, so recv must not block when nothing has come. A
        // count of 0 is an empty datagram and counts as a reply; bytes past 2048 are cut off.
        if (const ssize_t count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT); count >= 0) {
            return std::string(bytes, count);
        }
        if (errno != EAGAIN && errno != EINTR) {
            return std::nullopt;
        }
    }
    errno = ETIMEDOUT;
    return std::nullopt;
}

constexpr std::string_view echoPayload = "Clearwell echo";
static_assert(echoPayload.size() % 2 == 0, "the checksum reads pairs of bytes");

std::string EchoRequest() {
    std::string packet(sizeof(icmphdr), '\0');
    packet[0] = ICMP_ECHO;
    packet += echoPayload;
    uint32_t sum = 0;
    for (size_t at = 0; at < packet.size(); at += 2) {
        sum += static_cast<uint8_t>(packet[at]) << 8 | static_cast<uint8_t>(packet[at + 1]);
    }
    // The checksum field is still zero while the words are added. Here they add up to 0x2C2A2;
    // folding the carry gives 0xC2A2 + 2 = 0xC2A4, and its complement 0x3D5B is stored high byte
    // first.
    sum = ~((sum & 0xFFFF) + (sum >> 16));
    packet[2] = static_cast<char>(sum >> 8);
    packet[3] = static_cast<char>(sum);
    return packet;
}

/// Counted from the end, since a raw socket puts the IP header in front and a ping socket does not.
bool IsEchoReply(std::string_view packet) {
    // 8 header bytes and 14 of payload make 22. Behind a 20-byte IP header the packet has 42 bytes
    // and its type stands at 42 - 22 = 20; without that header it stands at 0.
    constexpr size_t length = sizeof(icmphdr) + echoPayload.size();
    return packet.size() >= length && packet.ends_with(echoPayload) &&
           packet[packet.size() - length] == ICMP_ECHOREPLY;
}

}  // namespace

uint32_t LookUpHost(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &found)) {
        throw NetworkError(fmt::format("cannot look up {}: {}", host, gai_strerror(error)));
    }
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

uint16_t CheckedPort(int port) {
    if (port < 0 || port > UINT16_MAX) {
        throw NetworkError(fmt::format("{} is not a port", port));
    }
    return static_cast<uint16_t>(port);
}

std::string ExchangeDatagram(const std::string& host, int port, std::string_view request,
                             int timeoutMilliseconds) {
    const uint32_t address = LookUpHost(host);
    const Descriptor udp(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!udp.IsOpen() || !Send(udp, address, CheckedPort(port), request)) {
        Fail("send to " + host);
    }
    auto reply = Receive(udp, Clock::now() + std::chrono::milliseconds(timeoutMilliseconds));
    if (!reply) {
        Fail("hear from " + host);
    }
    return *reply;
}

bool Ping(const std::string& host, int timeoutMilliseconds) {
    const uint32_t address = LookUpHost(host);
    // Most systems give every user the first kind of socket; the others give privileged users the second.
    const int unprivileged = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    const Descriptor icmp(unprivileged >= 0 ? unprivileged
                                            : socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP));
    if (!icmp.IsOpen()) {
        Fail("ping");
    }
    if (!Send(icmp, address, 0, EchoRequest())) {
        return false;
    }
    // One deadline covers the whole loop, so unrelated ICMP packets, which a raw socket also
    // delivers, are skipped without prolonging the wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (const auto packet = Receive(icmp, deadline)) {
        if (IsEchoReply(*packet)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
