#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

namespace engine {
class PolygonCollider;
class SpriteRenderer;
}  // namespace engine

class PlayerFSM;

/// A blinking light. While it is lit it is listed on every drop inside it, and the drops do the hurting.
class DamageLight : public Component {
public:
    Ref<SpriteRenderer> sprite;
    Ref<PolygonCollider> polygon;
    Ref<SpriteRenderer> warning;  ///< Optional: brightens through the dark time, to show when that will end.
    float trueTime = 3;           ///< Seconds lit, after fading in.
    float falseTime = 3;          ///< Seconds dark, after fading out.
    bool isLight = false;

    static void Describe(Type<DamageLight>& type);
    void Awake() override;
    void Start() override { SetTime(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Starts the blinking afresh, lit.
    void SetTime();

private:
    void SetLit(bool lit);

    Tween queue;
    std::vector<Ref<PlayerFSM>> players;  ///< The drops inside.
};
