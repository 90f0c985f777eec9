/*
 * Reads the time from a time server in one datagram exchange and falls back to the device's clock.
 * Time decides from the settings whether to ask at all; a ping host, if set, must answer first.
 * Network errors are caught here and end in the device's time.
 */
#include "game/core/net_time.h"

#include <bit>
#include <cstring>

#include "engine/net/datagram.h"
#include "services/settings.h"

namespace {

constexpr int pingTimeout = 1000;
constexpr int replyTimeout = 5000;
constexpr size_t packetSize = 48;
constexpr char clientHeader = 0x1B;
constexpr size_t secondsOffset = 40;
constexpr size_t fractionOffset = 44;
// 70 years with 17 leap days: 25,567 days of 86,400 seconds.
constexpr int64_t secondsFrom1900To1970 = 2'208'988'800;

uint64_t BigEndianAt(const std::string& packet, size_t offset) {
    uint32_t word = 0;
    std::memcpy(&word, packet.data() + offset, sizeof word);
    // The result is widened to 64 bits, so that the caller can multiply it by 1000 without
    // overflow.
    return std::endian::native == std::endian::big ? word : NetTime::SwapEndianness(word);
}

}  // namespace

DateTime NetTime::Time() {
    const auto& settings = Service<services::Settings>();
    const bool asks = !settings.timeServer.empty() && (settings.pingHost.empty() || PingNetAddress());
    return asks ? GetNetworkTime(settings.timeServer, replyTimeout) : WallClock::Now();
}

bool NetTime::PingNetAddress() {
    try {
        const bool answered = Ping(Service<services::Settings>().pingHost, pingTimeout);
        Log::Info("{}", answered ? "网络连接信号正常" : "网络连接无信号");
        return answered;
    } catch (const NetworkError& error) {
        Log::Info("网络连接信号异常{}", error.what());
        return false;
    }
}

DateTime NetTime::GetNetworkTime(const std::string& ntpServer, int timeoutMilliseconds) {
    try {
        std::string request(packetSize, 0);
        request[0] = clientHeader;
        const std::string reply = ExchangeDatagram(ntpServer, Service<services::Settings>().timeServerPort,
                                                   request, timeoutMilliseconds);
        // The fraction is read from bytes 44 to 47, so a shorter reply would be read past its end.
        if (reply.size() < packetSize) {
            throw NetworkError("the reply is too short");
        }
        const uint64_t seconds = BigEndianAt(reply, secondsOffset);
        const uint64_t fraction = BigEndianAt(reply, fractionOffset);
        if (seconds == 0 && fraction == 0) {
            throw NetworkError("the reply holds no time");
        }
        // The fraction counts units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500
        // milliseconds. The sum is then moved from the 1900 epoch to that of 1970.
        return {static_cast<int64_t>(seconds * 1000 + (fraction * 1000 >> 32)) -
                secondsFrom1900To1970 * 1000};
    } catch (const NetworkError& error) {
        Log::Warning("获取网络时间失败: {}", error.what());
        return WallClock::Now();
    }
}
