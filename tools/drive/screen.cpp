#include "drive/screen.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/scene/application.h"

namespace drive {

using namespace engine;

Vec2 Flipped(Vec2 point) {
    return {point.x, App().screenSize.y - point.y};
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2(0), Vec2(App().screenSize)}.Contains(point);
}

std::optional<Vec2> ScreenCenter(const SceneObject& object) {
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
    return *center;
}

}  // namespace drive
