/*
 * Runs a server and two clients inside one process and checks that objects, positions and calls
 * agree on all of them. Each device is a NetworkManager with its own copies of the networked
 * objects, found by id. An owner's command goes to the server, which answers with a remote call to
 * the clients. Since packets need frames to arrive, the tests wait with Until instead of checking
 * at once. The last test speaks to the server through a bare Transport.
 */
#include "engine/net/network_behaviour.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_manager.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Shows on every device the number that its owner has chosen.
class Badge : public NetworkBehaviour {
public:
    int number = 0;

    void Awake() override {
        // Runs on the server, which stores the number in its own copy and sends it on in the same
        // step.
        OnCommand("Choose", [this](const Value& value) { SendRemoteCall("Show", number = value.AsInt()); });
        OnRemoteCall("Show", [this](const Value& value) { number = value.AsInt(); });
    }
    void Choose(int chosen) { SendCommand("Choose", chosen); }
};

/// A server and two clients in one scene, each with its own copies. The clients' pawns have the ids 1 and 2.
class Multiplayer : public EngineTest {
protected:
    void SetUp() override {
        server = &Device(0);
        // Starting comes before the clients are made, because they read the port that the server
        // really got from its port field.
        server->StartServer();
        for (NetworkManager** client : {&first, &second}) {
            *client = &Device(server->port);
            (*client)->StartClient();
            // Waiting for each client's pawn before the next one starts is what fixes the ids 1
            // and 2.
            ASSERT_TRUE(Until([&] { return (*client)->Find(client == &first ? 1 : 2); }));
        }
        // The first client must also hear of the pawn that came after its own.
        ASSERT_TRUE(Until([&] { return first->Find(2); }));
        for (NetworkManager* device : {server, first, second}) {
            // Every device needs the component on its own copy, or the calls would find no
            // receiver there.
            device->Find(1)->object->AddComponent<Badge>();
        }
    }

    NetworkManager& Device(int port) {
        auto& manager = CreateObject("Device").AddComponent<NetworkManager>();
        manager.listenAddress = "127.0.0.1";
        manager.port = port;
        manager.playerTemplate = "NetPawn";
        return manager;
    }

    bool Until(const std::function<bool()>& condition) { return WaitUntil(condition, 30); }
    // The badge sits on pawn 1, which the first client owns.
    static Badge& BadgeOn(NetworkManager* device) { return *device->Find(1)->GetComponent<Badge>(); }

    NetworkManager* server;
    NetworkManager* first;
    NetworkManager* second;
};

TEST_F(Multiplayer, WhatAnOwnerDoesShowsEverywhere) {
    EXPECT_TRUE(first->Find(1)->IsLocalPlayer());
    EXPECT_FALSE(second->Find(1)->IsLocalPlayer());
    BadgeOn(first).Choose(7);
    // Only the owner's copy is moved; the others must follow.
    first->Find(1)->transform->SetPosition(Vec2(3, 4));
    for (NetworkManager* device : {server, first, second}) {
        EXPECT_TRUE(Until([&] {
            return BadgeOn(device).number == 7 && device->Find(1)->transform->Position() == Vec3(3, 4, 0);
        }));
    }
}

TEST_F(Multiplayer, ObjectsGoWhenDestroyedOrWhenTheirOwnerOrTheServerLeaves) {
    SceneObject& marker = server->Spawn("NetPawn", {5, 6});
    // Ids go on counting after the two pawns, so the marker is 3.
    ASSERT_TRUE(Until([&] { return second->Find(3); }));
    EXPECT_EQ(second->Find(3)->transform->Position(), Vec3(5, 6, 0));
    Destroy(marker);
    first->Stop();
    // The marker goes because it was destroyed, pawn 1 because its owner left, while pawn 2 stays.
    EXPECT_TRUE(Until([&] { return !second->Find(3) && !second->Find(1); }));
    EXPECT_TRUE(second->Find(2));

    server->Stop();
    EXPECT_TRUE(Until([&] { return !second->IsClient(); }));
    // All devices share one scene, so this also covers the copies of the server and of the client
    // that left.
    EXPECT_THAT(FindAll<NetworkIdentity>(), testing::IsEmpty());
}

TEST_F(Multiplayer, MalformedAndForgedPacketsAreDropped) {
    Transport rogue(Transport::Side::Client, "127.0.0.1", server->port);
    // The first packet from the server shows that the connection stands.
    ASSERT_TRUE(Until([&] { return rogue.Receive().has_value(); }));
    // Sends a packet and waits for its effect: the given complaint in the log or, with none given,
    // the new pawn 3. Receive is called on each turn to keep the connection going, and what it
    // returns is ignored.
    const auto send = [&](std::string_view packet, std::string_view complaint) {
        rogue.Send(1, packet);
        EXPECT_TRUE(Until([&] {
            rogue.Receive();
            return complaint.empty() ? server->Find(3) != nullptr : Logged(complaint);
        })) << packet;
    };
    send(R"(["join"])", "");
    Badge& own = server->Find(3)->object->AddComponent<Badge>();
    // Some of these are no proper messages, some have wrong or missing values, and some are well
    // formed but act on pawn 1, which belongs to another client. A second join and a position of
    // 1e30 are dropped too.
    for (const char* packet :
         {"\xFF", "[]", "{}", R"(["join"])", R"(["command", 1, "Choose", 9])", R"(["move", 1, [9, 9]])",
          R"(["remove", 3])", R"(["command", 3, "Choose", "nine"])", R"(["command", 3, "Other", 9])",
          R"(["command", 3])", R"(["move", 3, [1e30, 0]])"}) {
        send(packet, "Dropped a packet");
    }
    // Remote calls go from the server to clients, so one sent by a client is refused with a
    // message of its own.
    send(R"(["call", 3, "Show", 9])", "RPC Show called on server.");
    // Logging is not enough: neither badge nor the position of pawn 1 may have changed.
    EXPECT_EQ(own.number, 0);
    EXPECT_EQ(BadgeOn(server).number, 0);
    EXPECT_EQ(server->Find(1)->transform->Position(), Vec3(0));
}

}  // namespace
