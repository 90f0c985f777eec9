/*
 * Keeps the list of enabled cameras and converts between world, screen and viewport positions. The
 * conversions all rest on ScreenToWorld, which builds a pixel-to-world matrix from a pose, the
 * pixel size and orthographicSize; the other directions invert it or divide by the pixel size.
 */
#include "engine/render/camera.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Camera*> running;
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    REFLECT(type, orthographicSize, cullingMask, background, WorldToScreenPoint, ScreenToWorldPoint,
            WorldToViewportPoint, ViewportToWorldPoint);
    type.Property<&Camera::ViewBounds>("viewBounds");
    type.Property<&Camera::TargetSize, &Camera::SetTargetSize>("targetSize");
}

void Camera::OnEnable() {
    Service<Cameras>().running.push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so this must run before the camera is destroyed.
    std::erase(Service<Cameras>().running, this);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : All()) {
        if (camera->targetTexture) {
            continue;
        }
        if (camera->HasTag("MainCamera")) {
            return camera;
        }
        first = first ? first : camera;
    }
    return first;
}

std::span<Camera* const> Camera::All() {
    return Service<Cameras>().running;
}

void Camera::SetTargetSize(Vec2Int size) {
    targetTexture = size == Vec2Int(0) ? Texture() : Texture::Target(size);
}

Vec2Int Camera::PixelSize() const {
    // The screen counts as at least 1 by 1, so that Aspect and ScreenToWorld can divide by its
    // height.
    return targetTexture ? targetTexture.Size() : glm::max(App().screenSize, 1);
}

float Camera::Aspect() const {
    return static_cast<float>(PixelSize().x) / PixelSize().y;
}

// One pixel spans 2 * orthographicSize / height world units: 16 / 800 = 0.02 for a size of 8 on
// 800 rows. Only the pose's direction and origin are used, so scaling the object does not zoom the
// view.
Affine Camera::ScreenToWorld(const Affine& pose) const {
    const Vec2 pixels = PixelSize();
    const Vec2 right = Normalized(pose.x) * (2 * orthographicSize / pixels.y);
    Affine map{right, Perpendicular(right)};
    // Puts the middle of the picture, not its corner, on the object.
    map.origin = pose.origin - map.Vector(pixels / 2.f);
    return map;
}

Rect Camera::ViewBounds() const {
    return ScreenToWorld(transform->Matrix()).Bounds({Vec2(0), Vec2(PixelSize())});
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return ScreenToWorld(transform->Matrix()).Inverse().Point(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ScreenToWorld(transform->Matrix()).Point(screen);
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    return WorldToScreenPoint(world) / Vec2(PixelSize());
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ScreenToWorldPoint(viewport * Vec2(PixelSize()));
}

Affine Camera::DrawMatrix() const {
    return ScreenToWorld(transform->DrawMatrix()).Inverse();
}

}  // namespace engine
