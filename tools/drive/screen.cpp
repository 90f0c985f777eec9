/*
 * Finds where an object lies on the screen and whether a finger could work it there. Interface
 * objects are placed by their rectangle and the others through the main camera, and TouchPoint
 * then asks the event system what a touch at the centre would hit. Flipped is the only bridge to
 * the coordinates of scripts.
 */
#include "drive/screen.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace drive {

using namespace engine;

namespace {

/// A label or a knob is reached through the control that holds it.
bool Reaches(const SceneObject& hit, const SceneObject& wanted) {
    // A touch on a button's label counts for the button, and a touch on the button's face counts
    // for its label, because both have the same control.
    const Selectable* control = wanted.GetComponentInParent<Selectable>();
    return hit.transform->IsBelow(*wanted.transform) ||
           (control && control == hit.GetComponentInParent<Selectable>());
}

}  // namespace

Vec2 Flipped(Vec2 point) {
    // On a screen 720 high, 20 becomes 700 and 700 becomes 20, so the same function serves both
    // directions.
    return {point.x, App().screenSize.y - point.y};
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2(0), Vec2(App().screenSize)}.Contains(point);
}

std::optional<Vec2> ScreenCenter(const SceneObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        return rect->ScreenRect().Center();
    }
    const Camera* camera = Camera::Main();
    return camera ? std::optional(camera->WorldToScreenPoint(object.transform->Position())) : std::nullopt;
}

Vec2 TouchPoint(const SceneObject& object) {
    if (!object.IsActive()) {
        throw DataError(fmt::format("{} is hidden", object.Label()));
    }
    const std::optional<Vec2> center = ScreenCenter(object);
    if (!center || !IsOnScreen(*center)) {
        throw DataError(fmt::format("{} is off the screen", object.Label()));
    }
    const SceneObject* hit = EventSystem::ObjectAt(*center);
    if (hit && !Reaches(*hit, object)) {
        throw DataError(fmt::format("{} is covered by {}", object.Label(), hit->Label()));
    }
    // Inside a canvas, hitting nothing means that touches pass through. For an object of the world
    // it only means that no interface is in the way.
    if (!hit && object.GetComponentInParent<Canvas>()) {
        throw DataError(fmt::format("{} is hidden, or takes no touches", object.Label()));
    }
    return *center;
}

}  // namespace drive
