#pragma once

#include "game/editor/edit_unit.h"
#include "game/editor/handles/drag_scene.h"

/// A handle of the gizmo that holds the focused unit for the length of a drag, and is faint meanwhile.
class UnitHandle : public Component, public IDragScene {
public:
    static void Describe(Type<UnitHandle>& type) { REFLECT(type, isDragging); }
    bool PassesTaps() const override { return true; }

protected:
    /// False where another drag runs, or nothing is focused.
    bool Grab();
    /// False where this held no unit, or the unit has gone.
    bool Release();
    bool Holds() const { return isDragging && _unit; }

    Ref<EditUnit> _unit;

private:
    void SetDragging(bool dragging);

    bool isDragging = false;
};

enum class TransformHandleType { X, Y, XY };
REFLECT_ENUM(TransformHandleType, X, Y, XY)

/// Moves the focused unit along one axis, or freely.
class TransfomHandle : public UnitHandle {
public:
    TransformHandleType type = TransformHandleType::XY;

    static void Describe(Type<TransfomHandle>& description);
    void EnterDrag(Vec2 hitPoint) override;
    void StayDrag() override;
    void ExitDrag() override;

private:
    Vec2 offset{0};  ///< From the finger to the unit.
    Vec3 oldPosition{0};
};

/// Turns the focused unit about the gizmo's centre.
class RotationHandle : public UnitHandle {
public:
    Ref<Transform> target;  ///< The centre, which turns too and carries this handle.

    static void Describe(Type<RotationHandle>& type);
    void EnterDrag(Vec2 hitPoint) override;
    void StayDrag() override;
    void ExitDrag() override;

private:
    Vec2 startMousePos{0};  ///< Where the pointer was at the last step.
    float rotateAngle = 0;  ///< The unit's angle when the drag began.
};

/// Removes the focused unit when the finger lifts.
class RemoveHandle : public Component, public IDragScene {
public:
    void ExitDrag() override;
};
