#pragma once

#include "engine/scene/component.h"

namespace engine {

class NetworkIdentity;

/// Makes every copy of a networked object follow the one that has authority over it.
class NetworkTransform : public Component {
public:
    float sendInterval = 0.05f;  ///< Seconds between two reports; a copy takes as long to glide to each.

    static void Describe(Type<NetworkTransform>& type);
    void Awake() override;
    void LateUpdate() override;

    /// Takes a report from the network.
    void Follow(Vec2 position);

private:
    Ref<NetworkIdentity> _identity;
    Vec2 _from{0};
    Vec2 _to{0};
    float _sinceReport = 0;

    Vec2 Glide() const;
};

}  // namespace engine
