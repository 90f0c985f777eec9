#pragma once

#include "engine/render/sprite.h"
#include "game/core/singletons.h"
#include "game/player/state_type.h"

namespace engine {
class CanvasGroup;
class Image;
class Joystick;
class RectTransform;
}  // namespace engine

/// The on-screen controls, which drive the first drop. While it is enabled it overwrites that drop's
/// steering.
class ControllerMovingEvent : public SceneSingleton<ControllerMovingEvent> {
public:
    std::array<Ref<SceneObject>, 3> eventButtons;  ///< The form buttons, in the order of `formsByButton`.
    Ref<Image> jumpButton;
    std::array<Sprite, 3> jumpButtons;  ///< Its picture for each form, in the same order.
    Color nomalColor;
    Color grayColor;
    bool isButtonNotJoystick = false;
    Ref<Joystick> fixedJoystick;
    std::vector<Ref<RectTransform>> btnList;  ///< What the control layout places and scales.
    Ref<RectTransform> moveParent;

    static void Describe(Type<ControllerMovingEvent>& type);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Shows the buttons of the forms that the level allows.
    void SetButtonByState();
    /// Greys what the first drop cannot do now.
    void SetButtonColor();
    void OnEditModeChange(bool editMode);

    void EventJump();
    void EventChangeToIce();
    void EventChangeToWater();
    void EventChangeToGas();
    void leftStart() { moveDir = -1; }
    void leftStop() { moveDir = 0; }
    void rightStart() { moveDir = 1; }
    void rightStop() { moveDir = 0; }

private:
    void ChangeTo(StateType form);

    int moveDir = 0;
    Ref<CanvasGroup> _canvasGroup;
};
