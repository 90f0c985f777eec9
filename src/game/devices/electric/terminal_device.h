#pragma once

#include "engine/core/color.h"
#include "game/devices/device_link.h"

/// The base of the devices that move a target when charge touches their positive or negative terminal.
class TerminalDevice : public Component, public ILinkedDevice {
public:
    Ref<Transform> targetTransform;
    Color chargeColor{1, 0.92156863f, 0.015686275f};
    Ref<Collider> positiveCollider;
    Ref<Collider> negativeCollider;

    static void Describe(Type<TerminalDevice>& type);
    const Transform* LinkTarget() const override { return targetTransform.Get(); }

protected:
    enum class Terminal { None, Positive, Negative };

    /// The positive one where both touch it.
    Terminal Touching(const Collider& other) const;
    void Light(Terminal terminal) const;
    void DarkenTerminals() const;
};
