/*
 * Turns touches into drags of handles and taps that select units, and keeps the handles clear of
 * the interface. Update follows the first touch: its beginning may start a drag in BeginTouch, its
 * movement feeds that drag, and its end goes through EndDrag and, for a tap, SelectUnderPointer.
 * Where the touch began and whether it has moved are noted along the way and judged when it ends.
 * dragObject and isDrag carry a drag from frame to frame.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/lists.h"
#include "game/core/ui_extension.h"
#include "game/editor/edit_map.h"

bool EditMap::inUI() const {
    if (Input::TouchCount() == 0) {
        return false;
    }
    const Touch& first = Input::Touches().front();
    // At Began, _beganInUI still holds the previous touch's answer, so only the position counts;
    // Update stores the result for the frames that follow.
    return (first.phase != TouchPhase::Began && _beganInUI) || UiExtension::CheckInUI(first.position);
}

Vec2 EditMap::PointerInWorld() {
    return Ref(Camera::Main())->ScreenToWorldPoint(Input::PointerPosition());
}

void EditMap::Update() {
    // A hand that means to tap still moves a little.
    constexpr float tapSlop = 6;
    if (ToolHandle && ToolHandle->IsActive() && !isDrag) {
        KeepHandlesInView();
    }
    if (Input::TouchCount() == 0) {
        return;
    }
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        _beganInUI = inUI();
        _touchStart = touch.position;
        hasMoved = false;
    }
    // Once true it stays so until the next touch begins: a finger that wanders off and comes back
    // is no tap. A distance of exactly 6 still is one.
    hasMoved = hasMoved || Input::TouchCount() > 1 || Distance(touch.position, _touchStart) > tapSlop;

    // A drag ends wherever and however its finger leaves, or it would hold the editor for good.
    if (touch.IsOver()) {
        // Asked before EndDrag, which clears dragObject.
        const bool selects = !dragObject || dragObject->PassesTaps();
        EndDrag();
        // A touch that is over in some phase other than Ended finishes its drag but selects
        // nothing.
        if (selects && touch.phase == TouchPhase::Ended && !hasMoved && !inUI()) {
            SelectUnderPointer();
        }
    } else if (Input::TouchCount() > 1 || _beganInUI) {
        // A second finger only suspends the drag: dragObject is kept, and movement counts again
        // once one finger is left.
        return;
    } else if (touch.phase == TouchPhase::Began) {
        BeginTouch();
    } else if (touch.phase == TouchPhase::Moved && dragObject) {
        dragObject->StayDrag();
    }
}

namespace {

/// Whether the interface covers any part of a handle: its centre, or the ends of its length or breadth.
bool IsCovered(const Camera& camera, const Transform& handle) {
    // Both lengths are in the handle's own space; TransformPoint applies its scale and angle, so
    // the test follows zoom and mirroring.
    constexpr float halfLength = 0.65f;
    constexpr float halfBreadth = 0.35f;
    for (const Vec2& point : {Vec2(0, 0), Vec2(halfLength, 0), Vec2(-halfLength, 0), Vec2(0, halfBreadth),
                              Vec2(0, -halfBreadth)}) {
        if (UiExtension::CheckInUI(camera.WorldToScreenPoint(handle.TransformPoint(point)))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void EditMap::KeepHandlesInView() {
    // Must be filled before the first mirroring below, or a mirrored pose would be taken for the
    // handle's own place.
    if (_handlePlaces.empty()) {
        for (const char* path : {"XHandle", "YHandle", "RemoveHandle", "RotateCenter/RotationHandle"}) {
            Transform& handle = *Ref(ToolHandle->transform->Find(path));
            _handlePlaces.push_back({&handle, handle.LocalPosition(), handle.LocalAngle()});
        }
    }
    const Camera& camera = *Ref(Camera::Main());
    for (const HandlePlace& place : _handlePlaces) {
        if (!place.handle->object->IsActive()) {
            continue;
        }
        // Mirrored across the unit's x axis, its y axis, or both; an arrow still points away from the unit.
        const auto put = [&place](bool mirrorsX, bool mirrorsY) {
            // For an own angle of 30, mirroring x gives 150, mirroring y gives -30, and both give
            // -150.
            const float angle = mirrorsX ? 180 - place.angle : place.angle;
            place.handle->SetLocalPosition({mirrorsX ? -place.position.x : place.position.x,
                                            mirrorsY ? -place.position.y : place.position.y,
                                            place.position.z});
            place.handle->SetLocalAngle(mirrorsY ? -angle : angle);
        };
        bool isClear = false;
        // The handle's own place is tried first, so it returns there as soon as that is clear.
        for (const auto& [mirrorsX, mirrorsY] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            // Moves the handle before testing, because IsCovered reads its current transform.
            put(mirrorsX, mirrorsY);
            isClear = !IsCovered(camera, *place.handle);
            if (isClear) {
                break;
            }
        }
        // Covered everywhere, it stays in its own place.
        if (!isClear) {
            put(false, false);
        }
    }
}

void EditMap::BeginTouch() {
    const Vec2 point = PointerInWorld();
    Physics::OverlapPointAll(_raycastHit2Ds, point);
    for (const Collider* hit : _raycastHit2Ds) {
        // The first hit that can be dragged wins. While isDrag is already set, as by a drag from
        // the palette, no handle takes over.
        if (const auto handle =
                Ref<IDragScene>::Cast(dynamic_cast<Component*>(hit->GetComponent<IDragScene>()));
            handle && !isDrag) {
            dragObject = handle;
            handle->EnterDrag(point);
            isDrag = true;
            return;
        }
    }
}

void EditMap::EndDrag() {
    // The handle may have been destroyed meanwhile; a drag from the palette has none, and ends itself.
    if (dragObject.GetHandle().IsSet()) {
        // Empties dragObject before ExitDrag runs, so a nested EndDrag finds nothing to end. For a
        // destroyed handle ExitDrag is skipped, but isDrag is still cleared.
        if (const Ref<IDragScene> handle = std::exchange(dragObject, nullptr)) {
            handle->ExitDrag();
        }
        isDrag = false;
    }
}

void EditMap::SelectUnderPointer() {
    Physics::OverlapPointAll(_raycastHit2Ds, PointerInWorld());
    std::vector<EditUnit*> units;
    for (const Collider* hit : _raycastHit2Ds) {
        if (auto* unit = hit->GetComponent<EditUnit>()) {
            // A unit with several colliders under the pointer counts once, or the cycling below
            // would stop at it repeatedly.
            AddOnce(units, unit);
        }
    }
    if (!units.empty()) {
        // Over three units, repeated taps give 0, 1, 2 and 0 again. The index carries over to
        // other places, where the remainder keeps it in range: after 2, a lone unit gives 3 % 1 =
        // 0.
        _currentIndex = (_currentIndex + 1) % static_cast<int>(units.size());
        FocusEditUnit(*units[_currentIndex], false);
    }
}
