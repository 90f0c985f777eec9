#pragma once

#include "engine/physics/hinge.h"
#include "engine/physics/simulation/native.h"

namespace engine {

/// Keeps a Box2D joint true to a running Hinge.
class Pivot {
public:
    explicit Pivot(Hinge& hinge);
    Pivot(const Pivot&) = delete;
    ~Pivot();

    /// Once the bodies are where the step finds them.
    void Fit();
    /// Before the body is destroyed.
    void Release(const b2Body& body);

private:
    struct Settings {
        b2Body* body = nullptr;
        b2Body* base = nullptr;
        Vec2 anchor{0};
        Vec2 baseAnchor{0};
        bool useLimits = false;
        float lower = 0;
        float upper = 0;

        bool operator==(const Settings&) const = default;
    };

    Settings Wanted();
    void Unpin();

    Hinge& _hinge;
    Settings _settings;
    b2Joint* _joint = nullptr;

    // Where the pin was set: in the space of the connected body, else of the parent, else of the world.
    std::optional<Vec2> _pin;
    Ref<Transform> _holder;
    Vec2 _pinnedAnchor{0};
};

}  // namespace engine
