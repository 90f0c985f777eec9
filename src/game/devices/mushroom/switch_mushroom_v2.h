#pragma once

#include "engine/audio/audio_clip.h"
#include "game/devices/device_link.h"

namespace engine {
class Animator;
}

class MoveObjectControl;

/// Pressed from its -x side by ice, a box or an enemy, it moves or turns a platform, or switches the
/// platform's own movement: once and for good, or for as long as it is held.
class SwitchMushroomV2 : public Component, public ILinkedDevice {
public:
    enum class SwitchType { OneTouch, Hold };
    enum class RotateType { Clockwise, Anticlockwise };
    enum class MoveType { Left, Right, Up, Down };

    static constexpr float MaxAnimationTime = 0.33f;  ///< The progress of a full press.

    Ref<Animator> animator;
    AudioClip mushroomSound;
    SwitchType switchType = SwitchType::OneTouch;
    float animationSpeed = 0.2f;  ///< The progress that a second of holding makes.
    bool isEditModeTime = false;  ///< Inert, while the map is being edited.
    Ref<Transform> cameraPoint;   ///< Is put on the target when that starts.
    Ref<Transform> targetPlatform;
    bool isEditorMode =
        false;  ///< In a workshop map: it moves by `moveOffset`, and a touch turns anticlockwise.
    Vec3 moveOffset{0};
    int onSwitchStartEventCount = 1;  ///< How often the event fires; negative for always.
    Event<> onSwitchStartEvent;

    // The delays count only for one touch.
    bool enableRotate = false;
    RotateType rotateType = RotateType::Clockwise;
    float rotateSpeed = 10;
    float rotateAngle = 90;
    float rotateDelayTime = 0;

    bool enableMove = false;
    MoveType moveType = MoveType::Left;
    float moveSpeed = 10;
    float moveDistance = 5;
    float moveDelayTime = 0;

    bool enablePlatformSelfMove = false;
    Ref<MoveObjectControl> targetMoveObjectControl;
    bool activePlatformMove = false;  ///< The state that a press gives that movement.
    float activePlatformMoveDelayTime = 0;

    Vec3 targetOriPos{0};
    Vec3 targetOriRotation{0};
    bool isSpring = false;          ///< One touch has pressed it.
    float playerSpeedMulti = 0.5f;  ///< Slows the ice that presses it.

    static void Describe(Type<SwitchMushroomV2>& type);
    void Awake() override { OnChangeTargetPlatform(); }
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    const Transform* LinkTarget() const override;
    bool IsLinkLive() const override { return isSpring || isHold; }

    /// Records the target's pose as the one to start from and return to.
    void OnChangeTargetPlatform();
    void SetAnimationNormalTime(float normalTime);
    bool IsHold() const { return isHold; }
    /// Ignored while the level timer stands.
    void SetIsHold(bool held);
    bool IsFirstForward() const { return isFirstForward; }
    void SetIsFirstForward(bool forward);

    void DoMoveTarget();
    void DoRotateTarget();
    void DoActivePlatformMove();

private:
    bool Accept(Collider& presser);
    void PressOnce();
    void ConsiderStartEvent();
    Vec3 MoveGoal() const;
    float Turn() const { return rotateType == RotateType::Clockwise ? -rotateAngle : rotateAngle; }
    void StepMove(bool forward);
    void StepTurn(bool forward);
    void StepSwitch(bool forward);

    float _holdTime = 0;
    bool isHold = false;
    Ref<Collider> _currentTriggerCollider2D;
    int _onSwitchStartEventCount = 0;
    bool isFirstForward = false;
    float _rotateCounter = 0;  ///< The held target's angle, which does not wrap round.
};

REFLECT_ENUM(SwitchMushroomV2::SwitchType, OneTouch, Hold)
REFLECT_ENUM(SwitchMushroomV2::RotateType, Clockwise, Anticlockwise)
REFLECT_ENUM(SwitchMushroomV2::MoveType, Left, Right, Up, Down)
