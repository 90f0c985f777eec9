/*
 * Builds the camera's flights as tweens and hands them to the caller, with each duration fixed at
 * the moment of the call.
 */
#include "game/devices/camera_trip.h"

#include "engine/render/camera.h"

namespace {

constexpr Vec3 rest{0, 0, -10};
constexpr float leastSeconds = 0.5f;
constexpr float secondsPerUnit = 0.05f;
constexpr float staySeconds = 0.5f;

float FlightSeconds(const Transform& view) {
    // Rest lies at zero in x and y, so this length is the distance from it. Ten units away give
    // 0.5 + 0.05 * 10 = 1 second.
    return leastSeconds + secondsPerUnit * Length(Vec2(view.LocalPosition()));
}

Tween FlyHome(Component* owner, Transform& view) {
    return TweenLocalMove(owner, view, rest, FlightSeconds(view)).SetEase(Ease::Linear);
}

}  // namespace

Tween CameraTrip::Return(Component* owner) {
    const Camera* camera = Camera::Main();
    return camera ? FlyHome(owner, *camera->transform).Unscaled() : Tween();
}

Tween CameraTrip::Visit(Component* owner, Vec2 place) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return {};
    }
    Transform& view = *camera->transform;
    // Both flights are timed from where the camera stands now.
    return Sequence(owner)
        .Append(TweenMove(owner, view, place, FlightSeconds(view)).SetEase(Ease::Linear))
        .AppendInterval(staySeconds)
        .Append(FlyHome(owner, view))
        .Unscaled();
}
