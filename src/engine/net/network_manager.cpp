/*
 * Runs either side of a game over one Transport. Update takes arrivals and passes them to Take,
 * which handles connections and gives parsed packets to Read; that checks the sender's rights and
 * spawns, moves, removes or delivers. The server numbers the objects and announces them to its
 * peers, while clients build copies under the same ids. _objects maps those ids to identities on
 * both sides, and _peers holds whom Broadcast reaches.
 */
#include "engine/net/network_manager.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/net/network_behaviour.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_transform.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Packets come from other devices, so a missing item has to end as a DataError, which Take logs
// before dropping the packet.
const Value& Item(const Value::Array& message, size_t index) {
    if (index >= message.size()) {
        throw DataError("it is too short");
    }
    return message[index];
}

/// Farther out, positions lose all precision and overflow whatever is computed from them.
Vec2 ReadPosition(const Value& value) {
    constexpr float farthest = 1e6;
    const auto position = FromValue<Vec2>(value);
    // Written as a negated <= so that NaN, for which each comparison is false, is refused too.
    if (!(Length(position) <= farthest)) {
        throw value.Unexpected("a position in the world");
    }
    return position;
}

}  // namespace

void NetworkManager::Describe(Type<NetworkManager>& type) {
    REFLECT(type, address, listenAddress, port, maxPlayers, playerTemplate, playerStart, spawnTemplates,
            StartServer, StartClient, Stop);
    type.Property<&NetworkManager::IsServer>("isServer");
    type.Property<&NetworkManager::IsClient>("isClient");
    type.Property<&NetworkManager::PeerCount>("peerCount");
}

void NetworkManager::Open(Transport::Side side) {
    // Stopping first means that a Transport that fails to start leaves neither a server nor a
    // client behind.
    Stop();
    _side = side;
    if (side == Transport::Side::Server) {
        _transport = std::make_unique<Transport>(side, listenAddress, port, maxPlayers);
        // Given port 0, this stores the port actually taken, so a later StartServer asks for that
        // same number again.
        port = _transport->Port();
        Log::Info("Hosting on port {}", port);
    } else {
        _transport = std::make_unique<Transport>(side, address, port);
    }
}

void NetworkManager::Stop() {
    // The transport goes first, so IsServer is false and no removals are broadcast. Emptying
    // _objects before the loop means that Forget, called from OnDestroy, finds no entry to erase.
    _transport.reset();
    _peers.clear();
    for (const auto& [id, identity] : std::exchange(_objects, {})) {
        if (identity) {
            Destroy(*identity->object);
        }
    }
}

void NetworkManager::Update() {
    // A flood of packets must not hold the frame.
    constexpr int mostArrivals = 1000;
    // Handling an arrival can call Stop, so the transport is tested again on each turn.
    for (int count = 0; _transport && count < mostArrivals; ++count) {
        const auto arrival = _transport->Receive();
        if (!arrival) {
            return;
        }
        Guard(GetHandle(), [&] { Take(*arrival); });
    }
}

void NetworkManager::OnClientConnect() {
    Broadcast(Value::Array{"join"});
}

void NetworkManager::Take(const Transport::Arrival& arrival) {
    switch (arrival.kind) {
        case Transport::Arrival::Kind::Connected:
            // A server does nothing here: a client counts as a peer only once its join arrives. A
            // client records the server before OnClientConnect, or the join would go to nobody.
            if (IsClient()) {
                _peers.insert(arrival.peer);
                OnClientConnect();
            }
            break;
        case Transport::Arrival::Kind::Packet:
            try {
                Read(arrival.peer, Value::Parse(arrival.bytes).AsArray());
            } catch (const DataError& error) {
                Log::Warning("Dropped a packet from peer {}: {:.200}", arrival.peer, error.what());
            }
            break;
        case Transport::Arrival::Kind::Disconnected:
            if (IsServer()) {
                Dismiss(arrival.peer);
            } else {
                Log::Warning("No connection to {}:{}", address, port);
                Stop();
            }
            break;
    }
}

void NetworkManager::Read(int sender, const Value::Array& message) {
    const std::string& kind = Item(message, 0).AsString();
    // A join has no id, so it must be handled before item 1 is read.
    if (kind == "join" && IsServer()) {
        return Admit(sender);
    }
    const int id = Item(message, 1).AsInt();
    NetworkIdentity* target = Find(id);
    if (kind == "spawn" && IsClient() && !target && id > 0) {
        Create(id, Item(message, 2).AsString(), ReadPosition(Item(message, 3)), 0, Item(message, 4).AsBool());
        return;
    }
    if (!target) {
        // It was removed while the packet was on its way.
        return;
    }
    // This one check covers every kind below: on the server, only an object's owner may command or
    // move it.
    if (IsServer() && target->_owner != sender) {
        throw DataError("the sender does not own the object");
    }
    if (kind == "command" || kind == "call") {
        Deliver(*target, kind == "command", Item(message, 2).AsString(), Item(message, 3));
    } else if (kind == "remove" && IsClient()) {
        Destroy(*target->object);
    } else if (auto* follower = target->GetComponent<NetworkTransform>(); kind == "move" && follower) {
        const Vec2 position = ReadPosition(Item(message, 2));
        follower->Follow(position);
        // The server passes the move on to everyone but its sender. On a client the sender is the
        // only peer, so nothing goes back.
        Broadcast(Value::Array{"move", id, ToValue(position)}, Transport::Delivery::Latest, sender);
    } else {
        throw DataError("it is of no known kind");
    }
}

void NetworkManager::Deliver(NetworkIdentity& target, bool isCommand, const std::string& name,
                             const Value& payload) {
    // The first behaviour that knows the name takes the message; others on the object with the
    // same name do not get it.
    for (NetworkBehaviour* behaviour : target.GetComponents<NetworkBehaviour>()) {
        const auto& handlers = isCommand ? behaviour->_commands : behaviour->_remoteCalls;
        const auto handler = handlers.find(name);
        if (handler == handlers.end()) {
            continue;
        }
        if (isCommand && !IsServer()) {
            Log::Error("Command {} called on client.", name);
        } else if (!isCommand && !IsClient()) {
            Log::Error("RPC {} called on server.", name);
        } else {
            handler->second(payload);
        }
        return;
    }
    throw DataError("the object takes no message of that name");
}

void NetworkManager::Admit(int peer) {
    // The newcomer becomes a peer first and then hears of the existing objects. Its player is
    // spawned last, because Create announces it to all peers; spawned before the loop, it would be
    // announced to the newcomer twice.
    if (!_peers.insert(peer).second) {
        throw DataError("the sender has joined already");
    }
    for (const auto& [id, identity] : _objects) {
        if (identity) {
            Announce(*identity, peer);
        }
    }
    if (playerTemplate) {
        SpawnFor(peer, playerTemplate, (playerStart ? *playerStart : *transform).Position());
    }
}

void NetworkManager::Dismiss(int peer) {
    constexpr int departed = -1;
    // Taken out first, so that the removals that follow are not sent to the peer that left.
    _peers.erase(peer);
    for (const auto& [id, identity] : _objects) {
        if (identity && identity->_owner == peer) {
            // The peer's number may go to a newcomer before the frame ends.
            identity->_owner = departed;
            Destroy(*identity->object);
        }
    }
}

SceneObject& NetworkManager::SpawnFor(int owner, const Template& source, Vec2 position) {
    if (!IsServer()) {
        throw std::logic_error("only a server spawns");
    }
    // Counting up first makes the first id 1, since 0 means not spawned. Stop does not reset the
    // counter, so ids are not used again by a later game of this manager.
    return *Create(++_lastId, source.Name(), position, owner, false).object;
}

NetworkIdentity& NetworkManager::Create(int id, const std::string& templateName, Vec2 position, int owner,
                                        bool isLocal) {
    // On a client the name comes from the network, so only listed templates and the player's may
    // be built.
    const auto listed = std::ranges::find(spawnTemplates, templateName, &Template::Name);
    if (listed == spawnTemplates.end() && templateName != playerTemplate.Name()) {
        throw DataError(templateName + " is not among the spawn templates");
    }
    const Template source(templateName);
    NetworkIdentity* identity = nullptr;
    // The callback fills in the identity and enters it in _objects before Awake, so Find and the
    // sending methods already work there.
    Instantiate(source, nullptr, [&](SceneObject& made) {
        made.transform->SetPosition(position);
        identity = made.GetComponent<NetworkIdentity>();
        identity = identity ? identity : &made.AddComponent<NetworkIdentity>();
        identity->_manager = this;
        identity->_source = source;
        identity->_id = id;
        identity->_owner = owner;
        identity->_isLocalPlayer = isLocal;
        _objects[id] = identity;
        // Before `Awake`, which may already send the copies a call.
        if (IsServer()) {
            for (const int peer : _peers) {
                Announce(*identity, peer);
            }
        }
    });
    return *identity;
}

// The last item tells the receiver whether the object is its own, so the message differs by peer:
// with owner 3, peer 3 gets true and peer 4 false. That is why this does not go through Broadcast.
void NetworkManager::Announce(const NetworkIdentity& identity, int peer) {
    const Value message =
        Value::Array{"spawn", identity._id, identity._source.Name(),
                     ToValue(Vec2(identity.transform->Position())), identity._owner == peer};
    _transport->Send(peer, message.Dump());
}

void NetworkManager::Forget(const NetworkIdentity& identity) {
    // Only the identity registered under the id may clear the entry. One that was never spawned,
    // or that Stop has already dropped, changes nothing and sends nothing.
    if (Find(identity._id) != &identity) {
        return;
    }
    _objects.erase(identity._id);
    if (IsServer()) {
        Broadcast(Value::Array{"remove", identity._id});
    }
}

NetworkIdentity* NetworkManager::Find(int id) const {
    const auto found = _objects.find(id);
    return found == _objects.end() ? nullptr : found->second.Get();
}

void NetworkManager::Broadcast(const Value& message, Transport::Delivery delivery, int except) {
    const std::string bytes = message.Dump();
    // Stop clears _peers along with the transport, so without a transport this loop has no turns
    // and the pointer is not touched.
    for (const int peer : _peers) {
        if (peer != except) {
            _transport->Send(peer, bytes, delivery);
            _transport->Flush();
        }
    }
}

}  // namespace engine
