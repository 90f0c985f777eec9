#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/net/network_manager.h"
#include "game/core/prelude.h"

/// Places the marker that any player's drop can remove. Only the server does.
class NetTest : public NetworkBehaviour {
public:
    Template circle;
    Ref<Transform> circlePos;

    static void Describe(Type<NetTest>& type) { REFLECT(type, circle, circlePos); }

    // After every first-frame call, one of which starts the server.
    void Start() override { Invoke(&NetTest::PlaceMarker, 0); }

private:
    void PlaceMarker() {
        if (IsServer()) {
            Manager()->Spawn(circle, circlePos->Position());
        }
    }
};
