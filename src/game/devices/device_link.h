#pragma once

#include "engine/core/color.h"
#include "game/core/prelude.h"

namespace engine {
class LineRenderer;
class WaterSurface;
}  // namespace engine

/// A device that acts on something elsewhere in the level.
class ILinkedDevice {
public:
    /// Null while it drives nothing.
    virtual const Transform* LinkTarget() const = 0;
    virtual bool IsLinkLive() const = 0;

protected:
    ~ILinkedDevice() = default;
};

/// Draws its object's line from here to whatever the device above it drives, brighter while that is at work.
class DeviceLink : public Component {
public:
    Color idleColor{1, 1, 1, 0.45f};
    Color liveColor{1, 0.88f, 0.29f, 0.95f};

    static void Describe(Type<DeviceLink>& type);
    void Start() override;
    void LateUpdate() override;

private:
    /// Where the line ends at its target: the middle of a water's surface, or else the target's place.
    Vec3 EndAt(const Transform& target);

    Ref<ILinkedDevice> _device;
    Ref<LineRenderer> _line;
    Ref<const Transform> _target;  ///< The last target, and its water if it has one.
    Ref<WaterSurface> _water;
};
