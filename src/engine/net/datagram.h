#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/network_error.h"

/// Single IPv4 exchanges. They block until they are over, and throw NetworkError.
namespace engine {

/// The first address of a host, in network byte order. An address in dotted form resolves to itself.
uint32_t LookUpHost(const std::string& host);

/// The number as a port, where it is one.
uint16_t CheckedPort(int port);

/// Sends one UDP datagram, and gives the one that comes back within the time.
std::string ExchangeDatagram(const std::string& host, int port, std::string_view request,
                             int timeoutMilliseconds);

/// Whether the host answers an ICMP echo in time. Throws where the host is unknown, or the system does not
/// let this user ping.
bool Ping(const std::string& host, int timeoutMilliseconds);

}  // namespace engine
