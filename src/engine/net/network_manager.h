#pragma once

#include <map>
#include <set>

#include "engine/core/value.h"
#include "engine/net/transport.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {

class NetworkIdentity;

/// Runs this device as the server of a multiplayer game or as one of its clients, and keeps the networked
/// objects in step. A packet that is malformed, or that its sender has no right to send, is logged and
/// dropped.
class NetworkManager : public Component {
public:
    std::string address = "127.0.0.1";      ///< Of the server, for a client.
    std::string listenAddress = "0.0.0.0";  ///< For a server.
    int port = 7777;                        ///< A server given 0 takes a free one, and writes it here.
    int maxPlayers = 16;
    Template playerTemplate;     ///< Spawned for each client, who owns it and takes it away on leaving.
    Ref<Transform> playerStart;  ///< Without one, players appear at this object.
    std::vector<Template> spawnTemplates;  ///< What else may be spawned. A client builds nothing but these.

    static void Describe(Type<NetworkManager>& type);
    void Update() override;
    void OnDestroy() override { Stop(); }

    /// Both throw NetworkError where the address cannot be used. A server has no player of its own.
    void StartServer() { Open(Transport::Side::Server); }
    void StartClient() { Open(Transport::Side::Client); }
    /// Leaves the game, and destroys every networked object here. A client that loses its server does so too.
    void Stop();

    bool IsServer() const { return _transport && _side == Transport::Side::Server; }
    /// From the moment that it starts to connect.
    bool IsClient() const { return _transport && _side == Transport::Side::Client; }
    /// A server's players; 1 for a client that has connected.
    int PeerCount() const { return static_cast<int>(_peers.size()); }

    /// On the server: makes an object here and on every client, those who join later included.
    SceneObject& Spawn(const Template& source, Vec2 position) { return SpawnFor(0, source, position); }
    /// The networked object with that id, or null.
    NetworkIdentity* Find(int id) const;

protected:
    /// This device's client has connected. The base asks the server for the world and for a player.
    virtual void OnClientConnect();

private:
    friend class NetworkBehaviour;
    friend class NetworkIdentity;
    friend class NetworkTransform;

    void Open(Transport::Side side);
    void Take(const Transport::Arrival& arrival);
    void Read(int sender, const Value::Array& message);
    void Deliver(NetworkIdentity& target, bool isCommand, const std::string& name, const Value& payload);
    void Admit(int peer);
    void Dismiss(int peer);
    SceneObject& SpawnFor(int owner, const Template& source, Vec2 position);
    NetworkIdentity& Create(int id, const std::string& templateName, Vec2 position, int owner, bool isLocal);
    void Announce(const NetworkIdentity& identity, int peer);
    void Forget(const NetworkIdentity& identity);
    void Broadcast(const Value& message, Transport::Delivery delivery = Transport::Delivery::Reliable,
                   int except = 0);

    std::unique_ptr<Transport> _transport;
    Transport::Side _side = Transport::Side::Client;
    std::set<int> _peers;  ///< Those who take part: the clients that have joined, or the server.
    std::map<int, Ref<NetworkIdentity>> _objects;
    int _lastId = 0;
};

}  // namespace engine
