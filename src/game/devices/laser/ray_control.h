#pragma once

#include "engine/animation/tween.h"
#include "game/devices/device_link.h"
#include "game/devices/laser/ray_type.h"
#include "game/devices/mushroom/switch_mushroom_v2.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

class MoveObjectControl;
class RayEmission;

/// A laser receiver. A beam of its colour fills it, and once full it acts on one target: for good, or until
/// it has drained again.
class RayControl : public Component, public ILinkedDevice {
public:
    /// Moves and turns a platform; recolours an emitter; switches a moving platform on or off.
    enum class RayControlTarget { 控制平台, 控制激光, 激活平台 };

    RayControlTarget rayControlTarget = RayControlTarget::控制平台;
    SwitchMushroomV2::SwitchType _switchType = SwitchMushroomV2::SwitchType::OneTouch;
    RayType rayType = RayType::None;  ///< The colour that it accepts; None accepts both.
    bool isTrigged = false;

    Ref<Transform> targetTransform;
    Vec2 deltaPos{0};
    float deltaAngle = 0;
    float targetSpeed = 0;  ///< Units a second; a turn takes ten times as many degrees.
    float originSpeed = 0;
    Vec2 originPos{0};
    float originAngle = 0;

    Ref<RayEmission> targetRayEmission;
    RayType targetRayType = RayType::None;
    RayType originRayType = RayType::None;

    Ref<MoveObjectControl> targetMoveObjectControl;
    bool activePlatform = false;
    bool startMoveObjCanMove = false;

    Ref<SpriteRenderer> raySprite;
    Ref<SpriteRenderer> glassesSprite;
    Ref<SpriteMask> rayMask;  ///< Slides from `_maskOriPos`, empty, to its parent's origin, full.
    Vec3 _maskOriPos{-1.5f, 0, 0};
    bool isEditMode = false;
    bool disableTriggerCamera = false;
    bool isFirstTime = true;

    static void Describe(Type<RayControl>& type);
    void Start() override;
    void LateUpdate() override;
    const Transform* LinkTarget() const override;
    bool IsLinkLive() const override { return IsFull(); }

    /// A red or green beam reaches the sensor in this frame.
    void GetRay(RayType type);
    /// These two bind a target as it is now; null unbinds it.
    void SetOirData(Ref<Transform> target);
    void SetOirRayData(Ref<RayEmission> emitter);
    /// Fades the sensor to the colour received, or else to a faint form of the colour accepted.
    void ChangeRayType();
    /// Shows the accepted colour at once.
    void ChangeRayTypeNotTween();
    /// One frame of acting, if it is full; of undoing, if it is empty.
    void ToTarget();
    void ToOrigin();
    /// Shows the player that place, the first time only.
    void CameraPlay(Vec3 position);
    bool IsFull() const;

private:
    void SlideIndicator(Vec3 to) const;
    void StepPlatform(Vec2 position, float angle, float speed) const;
    void Recolour(RayType type) const;

    RayType _getRayType = RayType::None;
    Tween _tween;
    std::optional<Color> _tintGoal;
    Tween _cameraTween;
};

REFLECT_ENUM(RayControl::RayControlTarget, 控制平台, 控制激光, 激活平台)
