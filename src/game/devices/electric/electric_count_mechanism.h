#pragma once

#include "engine/animation/tween.h"
#include "game/devices/electric/terminal_device.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

/// Counts touches of charge, up on the positive terminal and down on the negative one. While the count is
/// full, its target stands in a second pose.
class ElectricCountMechanism : public TerminalDevice {
public:
    int maxNumber = 0;
    int nowNumber = 0;
    Vec2 deltaPos{0};
    float deltaAngle = 0;  ///< Clockwise.
    float speed = 0;       ///< Units a second; the turn takes ten times as many degrees.
    Vec2 originPos{0};
    float originAngle = 0;
    float chargeTime = 0;  ///< Seconds until the next touch counts.
    Ref<WorldText> maxNumberText;
    Ref<WorldText> nowNumberText;
    Ref<SpriteRenderer> eyes;

    static void Describe(Type<ElectricCountMechanism>& type);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    bool IsLinkLive() const override { return maxNumber > 0 && nowNumber == maxNumber; }

    void OnChangeMaxNumber();
    void OnChangeNowNumber();
    /// Takes the target's present pose as the one to return to. Null changes nothing.
    void SetOriData(Ref<Transform> target);

private:
    void Count(const Collider& other);
    void ToTarget() { Glide(originPos + deltaPos, originAngle - deltaAngle); }
    void ToOrigin() { Glide(originPos, originAngle); }
    void Glide(Vec2 position, float angle);

    Tween moveTween;
    Tween rotateTween;
};
