/*
 * Points the time server setting at a loopback UDP port and checks what NetTime makes of the
 * answers found there: those of a running chronyd, hand-made packets and silence. The wall clock
 * is set to a fixed day in 2001, so a result equal to deviceTime means that the device's clock was
 * used.
 */
#include "game/core/net_time.h"

#include <csignal>
#include <thread>

#include <netinet/in.h>
#include <pwd.h>

#include "engine/core/descriptor.h"
#include "server/child_process.h"
#include "services/settings.h"
#include "support/engine_test.h"

namespace {

class NetworkClock : public EngineTest {
protected:
    // deviceTime is declared further down but is already set, since members are initialized before
    // the constructor's body runs.
    NetworkClock() { WallClock::Set(deviceTime); }

    /// Makes the socket the time server of the settings.
    static void Serve(int udp) {
        // The port stays zero, so the system picks a free one, which getsockname then reads back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(udp, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(udp, reinterpret_cast<sockaddr*>(&address), &size);
        Service<services::Settings>().timeServer = "127.0.0.1";
        Service<services::Settings>().timeServerPort = ntohs(address.sin_port);
    }

    const DateTime deviceTime = *DateTime::Parse("2001-02-03 04:05:06");
};

TEST_F(NetworkClock, ReadsARealTimeServerOnceOneIsSet) {
    EXPECT_EQ(NetTime::Time(), deviceTime);

    // The socket is a temporary that only finds a free port. It is gone after this statement,
    // which leaves the port to chronyd.
    Serve(Descriptor(socket(AF_INET, SOCK_DGRAM, 0)));
    // -x leaves the system's clock alone.
    const ChildProcess chrony({"/usr/sbin/chronyd", "-x", "-d", "-4", "-U", "-u", getpwuid(getuid())->pw_name,
                               fmt::format("port {}", Service<services::Settings>().timeServerPort),
                               "bindaddress 127.0.0.1", "allow 127.0.0.1", "local stratum 1", "cmdport 0",
                               "bindcmdaddress /", "pidfile " + Files::Resolve("chrony.pid").string()},
                              SIGTERM);
    // chronyd needs a moment to start, so this asks up to 600 times with 50 ms between, at least
    // 30 seconds in all.
    for (int tries = 0; tries < 600 && NetTime::Time() == deviceTime; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NEAR(NetTime::Time().SecondsSince({}), static_cast<double>(std::time(nullptr)), 3600);
}

TEST_F(NetworkClock, AReplyWithoutATimeGivesTheDevicesClock) {
    using namespace std::string_literals;
    const Descriptor udp(socket(AF_INET, SOCK_DGRAM, 0));
    Serve(udp);
    const std::string header(40, '\0');
    const std::string minuteInto1970 = "\x83\xAA\x7E\xBC";
    // Forty bytes of header, four of seconds and four of fraction make 48. The third reply is one
    // byte short and the fourth has no time in it. The s suffix keeps the zero bytes, at which a
    // plain literal would end.
    const std::pair<std::string, DateTime> cases[] = {
        {header + minuteInto1970 + "\x80\0\0\0"s, {60'500}},
        {header + minuteInto1970 + "\xFF\xFF\xFF\xFF", {60'999}},
        {header + minuteInto1970 + "\xFF\xFF\xFF", deviceTime},
        {std::string(48, '\0'), deviceTime},
    };
    for (const auto& [reply, expected] : cases) {
        // The thread is joined at the end of each round, so no two rounds read from the socket at
        // once.
        const std::jthread server([&] {
            char request[64];
            sockaddr client;
            socklen_t size = sizeof client;
            EXPECT_EQ(recvfrom(udp, request, sizeof request, 0, &client, &size), 48);
            sendto(udp, reply.data(), reply.size(), 0, &client, size);
        });
        EXPECT_EQ(NetTime::Time(), expected);
        EXPECT_EQ(Logged("获取网络时间失败: "), expected == deviceTime);
    }
    // The socket is still open but nobody answers, so the call has to give up by itself.
    EXPECT_EQ(NetTime::GetNetworkTime("127.0.0.1", 20), deviceTime);
}

}  // namespace
