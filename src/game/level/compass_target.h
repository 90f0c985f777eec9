#pragma once

#include "game/core/prelude.h"

/// Something that a compass can point at while it is off screen.
class ICompassTarget {
public:
    virtual ~ICompassTarget() = default;
    virtual bool CanCompassed() const = 0;
    virtual Transform& TargetTransform() const = 0;
};
