#pragma once

#include "engine/core/math.h"

/// A component beside a collider that a finger can drag in the editor.
class IDragScene {
public:
    virtual ~IDragScene() = default;
    virtual void EnterDrag(engine::Vec2 /*hitPoint*/) {}
    virtual void ExitDrag() {}
    /// In every frame in which the finger has moved.
    virtual void StayDrag() {}
    /// Whether a tap on it also selects the units beneath.
    virtual bool PassesTaps() const { return false; }
};
