/*
 * Copies the positions of the movement control and the jump button onto two marks in every Update,
 * and shows or hides the marks' group along with those controls.
 */
#include "game/story/control_guide.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/controls/controller_moving_event.h"

void ControlGuide::Describe(Type<ControlGuide>& type) {
    REFLECT(type, moveMark, jumpMark, group);
}

void ControlGuide::Update() {
    const ControllerMovingEvent& controls = ControllerMovingEvent::Instance();
    // moveParent is tested here because it is read below; while hidden, the marks keep their last
    // positions.
    const bool isShown = controls.IsEnabled() && controls.moveParent;
    group->alpha = isShown ? 1 : 0;
    if (isShown) {
        moveMark->SetPosition(controls.moveParent->transform->Position());
        jumpMark->SetPosition(controls.jumpButton->transform->Position());
    }
}
