#pragma once

#include "game/core/prelude.h"

/// The network clock: a time server's time, or the device's where none is set or can be reached.
/// A read blocks for as long as the ping and the exchange take.
class NetTime {
public:
    /// Without a ping host in the settings, the time server is asked straight away.
    static DateTime Time();
    static bool PingNetAddress();
    /// One SNTP exchange, on the port of the settings. Any failure is logged, and gives the device's time.
    static DateTime GetNetworkTime(const std::string& ntpServer, int timeoutMilliseconds);
    static uint32_t SwapEndianness(uint32_t x) { return __builtin_bswap32(x); }
};
