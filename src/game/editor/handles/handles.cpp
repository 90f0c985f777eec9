/*
 * Turns finger drags on the gizmo into edits of the focused unit. Entering a drag grabs the unit
 * and notes its starting state, each step changes the live transform, and leaving the drag records
 * one command from the old state to the new, however many steps came between. EditMap's isDrag is
 * shared by the moving and turning handles and admits one grab at a time. The removing handle acts
 * on release and takes no part in that.
 */
#include "game/editor/handles/handles.h"

#include "engine/render/sprite_renderer.h"
#include "game/editor/commands/unit_commands.h"
#include "game/editor/edit_map.h"
#include "game/editor/screens/edit_ui.h"

bool UnitHandle::Grab() {
    const EditMap& editor = EditMap::Instance();
    if (editor.isDrag || !editor.currentEditUnit) {
        return false;
    }
    _unit = editor.currentEditUnit;
    SetDragging(true);
    return true;
}

bool UnitHandle::Release() {
    // Read before SetDragging clears the flag that Holds tests. The flags and the fade are reset
    // even if the unit has gone, or isDrag would refuse later grabs.
    const bool held = Holds();
    if (isDragging) {
        SetDragging(false);
    }
    return held;
}

void UnitHandle::SetDragging(bool dragging) {
    isDragging = dragging;
    EditMap::Instance().isDrag = dragging;
    Ref(GetComponent<SpriteRenderer>())->SetAlpha(dragging ? 0.5f : 1);
}

void TransfomHandle::Describe(Type<TransfomHandle>& description) {
    description.Base<UnitHandle>();
    REFLECT(description, type);
}

void TransfomHandle::EnterDrag(Vec2 hitPoint) {
    if (Grab()) {
        oldPosition = _unit->transform->Position();
        offset = Vec2(oldPosition) - hitPoint;
    }
}

void TransfomHandle::StayDrag() {
    if (!Holds()) {
        return;
    }
    // The offset keeps the grabbed spot under the finger. A unit at (5, 2) grabbed at (4, 2) has
    // the offset (1, 0), so a pointer at (7, 3) asks for (8, 3), and the X handle then keeps y at
    // 2.
    const Vec2 wanted = EditMap::PointerInWorld() + offset;
    const Vec2 now = _unit->transform->Position();
    _unit->transform->SetPosition(Vec2(type == TransformHandleType::Y ? now.x : wanted.x,
                                       type == TransformHandleType::X ? now.y : wanted.y));
    EditMap::Instance().ShowOrHideHandle(true);
    EditUI::Instance().UpdateDetailUI();
}

void TransfomHandle::ExitDrag() {
    // The centre handle covers its unit, and so takes the taps that only mean to select what lies beneath.
    if (Release() && _unit->transform->Position() != oldPosition) {
        PositionCommand::Execute(_unit->id, oldPosition, _unit->transform->Position());
        EditUI::Instance().UpdateDetailUI();
    }
}

void RotationHandle::Describe(Type<RotationHandle>& type) {
    type.Base<UnitHandle>();
    REFLECT(type, target);
}

void RotationHandle::EnterDrag(Vec2 hitPoint) {
    if (Grab()) {
        startMousePos = hitPoint;
        rotateAngle = _unit->transform->Angle();
    }
}

void RotationHandle::StayDrag() {
    if (!Holds()) {
        return;
    }
    const Vec2 centre = target->Position();
    const Vec2 pointer = EditMap::PointerInWorld();
    // The exchange returns the previous pointer and stores the new one, so a step covers just the
    // angle swept since the last. About a centre at (0, 0), going from (1, 0) to (0, 1) is a
    // quarter turn.
    const float step = SignedAngle(std::exchange(startMousePos, pointer) - centre, pointer - centre);
    target->Rotate(step);
    _unit->transform->Rotate(step);
    EditUI::Instance().UpdateDetailUI();
}

void RotationHandle::ExitDrag() {
    if (Release()) {
        const float angle = _unit->transform->Angle();
        RotationCommand::Execute(_unit->id, rotateAngle, angle);
        EditUI::Instance().UpdateAngleData(angle);
    }
}

void RemoveHandle::ExitDrag() {
    EditMap& editor = EditMap::Instance();
    if (editor.currentEditUnit && editor.currentEditUnit->editUnitType != EditUnitType::Player) {
        // Recorded while the unit still exists, since the command is given the unit itself.
        DestroyEditUnitCommand::Record(*editor.currentEditUnit);
        editor.RemoveCurrentEditUnit();
    }
}
