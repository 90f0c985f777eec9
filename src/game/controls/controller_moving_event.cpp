/*
 * Turns presses on the on-screen controls into orders for the level's first drop. Steering is
 * polled: Update writes a horizontal value each frame, taken from moveDir in button mode and from
 * the joystick otherwise. Jumps and form changes act at once through the Event methods, and an
 * accepted form change also swaps the jump picture and recolours the buttons. Whether the controls
 * show follows the level's edit mode, read once in Start and then followed through the
 * EditorMapMessage listener.
 */
#include "game/controls/controller_moving_event.h"

#include "engine/input/haptic_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/core/message_event_center.h"
#include "game/core/scene_indexes.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

constexpr int freezeHaptic = 10005;
// Shared by a jump as gas and by the change to gas.
constexpr const char* gasHaptic = "气状态下降";

}  // namespace

void ControllerMovingEvent::Describe(Type<ControllerMovingEvent>& type) {
    REFLECT(type, eventButtons, jumpButton, jumpButtons, nomalColor, grayColor, isButtonNotJoystick,
            fixedJoystick, btnList, moveParent, moveDir, _canvasGroup);
    REFLECT(type, SetButtonByState, SetButtonColor, OnEditModeChange, EventJump, EventChangeToIce,
            EventChangeToWater, EventChangeToGas, leftStart, leftStop, rightStart, rightStop);
}

void ControllerMovingEvent::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void ControllerMovingEvent::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled component hears no edit mode changes.
    MessageEventCenter::AddListener(MessageType::EditorMapMessage, this,
                                    &ControllerMovingEvent::OnEditModeChange);
}

void ControllerMovingEvent::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::EditorMapMessage, this,
                                       &ControllerMovingEvent::OnEditModeChange);
}

void ControllerMovingEvent::Start() {
    SetButtonByState();
    // In the home scene the canvas group stays as the scene has set it.
    if (Scenes::ActiveIndex() != scenes::home) {
        _canvasGroup->SetShown(!LevelManager::Instance().IsInEditMode());
    }
}

void ControllerMovingEvent::Update() {
    // While the drop cannot be controlled nothing is written, so its target keeps the last value.
    if (const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop(); drop && drop->canControl) {
        drop->targetHorizontalMove =
            isButtonNotJoystick ? static_cast<float>(moveDir) : fixedJoystick->Horizontal();
    }
}

void ControllerMovingEvent::SetButtonByState() {
    for (const StateType form : formsByButton) {
        eventButtons[ButtonIndex(form)]->SetActive(LevelManager::Instance().Allows(form));
    }
}

void ControllerMovingEvent::SetButtonColor() {
    const LevelManager& level = LevelManager::Instance();
    const Ref<PlayerFSM> drop = level.FirstDrop();
    // Without a drop there is no form to compare with, so the colours stay as they were.
    if (!drop) {
        return;
    }
    for (const StateType form : formsByButton) {
        // Buttons of forms that the level forbids are hidden by SetButtonByState, so their colour
        // does not matter.
        if (level.Allows(form)) {
            // A form button is grey when pressing it would change nothing. A water drop under
            // water, for instance, greys Water and Gas but leaves Ice in the normal colour, if the
            // level allows all three.
            const bool grey = drop->Is(form) || (form == StateType::Gas && drop->parameter.isUnderWater);
            // Inactive parts are coloured too, so that they are right when they appear later.
            for (Image* part :
                 eventButtons[ButtonIndex(form)]->GetComponentsInChildren<Image>(Inactive::Include)) {
                part->color = grey ? grayColor : nomalColor;
            }
        }
    }
    jumpButton->color = drop->Is(StateType::Ice) ? grayColor : nomalColor;
}

void ControllerMovingEvent::OnEditModeChange(bool editMode) {
    SetButtonByState();
    _canvasGroup->SetShown(!editMode);
}

void ControllerMovingEvent::EventJump() {
    LevelManager& level = LevelManager::Instance();
    PlayerFSM& drop = *level.FirstDrop();
    drop.OnJump();
    // The form is read after OnJump. Ice gets no haptic, in line with the grey jump button.
    if (!drop.Is(StateType::Ice)) {
        level.Haptics().PlayClip(drop.Is(StateType::Gas) ? gasHaptic : "水状态跳跃");
    }
}

void ControllerMovingEvent::EventChangeToIce() {
    ChangeTo(StateType::Ice);
    LevelManager::Instance().Haptics().PlayPreset(freezeHaptic);
}

void ControllerMovingEvent::EventChangeToWater() {
    ChangeTo(StateType::Water);
    LevelManager::Instance().Haptics().PlayClip("切换水状态");
}

void ControllerMovingEvent::EventChangeToGas() {
    // Under water the change is refused, but the haptic below still plays.
    if (!LevelManager::Instance().FirstDrop()->parameter.isUnderWater) {
        ChangeTo(StateType::Gas);
    }
    LevelManager::Instance().Haptics().PlayClip(gasHaptic);
}

void ControllerMovingEvent::ChangeTo(StateType form) {
    // A drop that already has the form, or that cannot be controlled, keeps its picture and
    // colours. The callers play their haptic either way.
    if (PlayerFSM& drop = *LevelManager::Instance().FirstDrop(); !drop.Is(form) && drop.canControl) {
        drop.OrderForm(form);
        jumpButton->sprite = jumpButtons[ButtonIndex(form)];
        SetButtonColor();
    }
}
