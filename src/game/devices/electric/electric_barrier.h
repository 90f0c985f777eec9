#pragma once

#include "game/core/prelude.h"

namespace engine {
class SpriteRenderer;
}

/// A wall that only a charged drop passes. Its object has a solid collider, and a wider trigger.
class ElectricBarrier : public Component {
public:
    Ref<SpriteRenderer> curtain;  ///< Faint while the wall is open.

    static void Describe(Type<ElectricBarrier>& type);
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetSolid(bool solid);

    Ref<Collider> _barrierCollider2D;
};
