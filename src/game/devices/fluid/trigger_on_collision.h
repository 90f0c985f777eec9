#pragma once

#include "game/core/prelude.h"

/// Turns a drop's touch of this object's solid collider into calls: first the general list, then its form's.
/// The leave lists are never fired.
class TriggerOnCollision : public Component {
public:
    Event<> OnEnterCollision, OnStayCollision, OnLeaveCollision;
    Event<> OnIceEnterCollision, OnIceStayCollision, OnIceLeaveCollision;
    Event<> OnWaterEnterCollision, OnWaterStayCollision, OnWaterLeaveCollision;
    Event<> OnGasEnterCollision, OnGasStayCollision, OnGasLeaveCollision;

    static void Describe(Type<TriggerOnCollision>& type);
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
};
