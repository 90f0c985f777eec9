#include "game/level/camera_follow_2d.h"

#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

/// The size that keeps drops in view which lie this far from their middle.
float SizeForSpread(float radius) {
    constexpr float closest = 8;
    constexpr float widest = 10;
    constexpr float freeRadius = 5;
    constexpr float growth = 0.4f;
    return std::clamp((radius - freeRadius) * growth + closest, closest, widest);
}

float Limited(float value, Vec2 limits) {
    return value < limits[0] ? limits[0] : std::min(value, limits[1]);
}

}  // namespace

void CameraFollow2D::Describe(Type<CameraFollow2D>& type) {
    REFLECT(type, cameraMode, smoothing, delayTime, orthographicSizeSlider, limitX_Position, limitY_Position,
            dragSpeed, minZoom, maxZoom, zoomOrigin, isMove);
    REFLECT(type, UpdateSlider, StartMove, FocusPosition, ChangeMode);
    type.Property<&CameraFollow2D::ReturnOriZoom>("ReturnOriZoom");
}

void CameraFollow2D::OnEnable() {
    if (orthographicSizeSlider) {
        orthographicSizeSlider->minValue = minZoom;
        orthographicSizeSlider->maxValue = maxZoom;
        orthographicSizeSlider->onValueChanged.AddListener(this, &CameraFollow2D::Zoom);
    }
}

void CameraFollow2D::OnDisable() {
    if (orthographicSizeSlider) {
        orthographicSizeSlider->onValueChanged.RemoveAllListeners();
    }
}

void CameraFollow2D::Start() {
    Invoke(&CameraFollow2D::StartMove, delayTime);
    zoomOrigin = MainCamera().orthographicSize;
    // A scene opens on its drop, wherever the level has put that.
    if (cameraMode == CameraMode::runtime && LevelManager::Instance().FirstDrop()) {
        FocusPosition(Target());
    }
}

void CameraFollow2D::FixedUpdate() {
    const auto& drops = LevelManager::Instance().playerFsms;
    if (cameraMode != CameraMode::runtime || !isMove || drops.empty()) {
        return;
    }
    const Vec3 target = Target();
    if (drops.size() > 1) {
        float radius = 0;
        for (const Ref<PlayerFSM>& drop : drops) {
            radius = std::max(radius, Distance(target, drop->GetPlayerPos()));
        }
        MainCamera().orthographicSize = SizeForSpread(radius);
    }
    transform->SetPosition(Lerp(transform->Position(), target, smoothing));
}

Vec3 CameraFollow2D::Target() const {
    const auto& drops = LevelManager::Instance().playerFsms;
    Vec3 middle(0);
    for (const Ref<PlayerFSM>& drop : drops) {
        middle += drop->GetPlayerPos() / static_cast<float>(drops.size());
    }
    if (Approximately(limitX_Position, Vec2(0))) {
        return middle;
    }
    return {Limited(middle.x, limitX_Position), Limited(middle.y, limitY_Position), middle.z};
}

Camera& CameraFollow2D::MainCamera() {
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    UpdateSlider(mainCamera->orthographicSize);
    return *mainCamera;
}

void CameraFollow2D::UpdateSlider(float value) {
    if (orthographicSizeSlider && !Approximately(orthographicSizeSlider->GetValue(), value)) {
        orthographicSizeSlider->SetValueWithoutNotify(value);
    }
}

void CameraFollow2D::ChangeMode(CameraMode mode) {
    if (mode == CameraMode::runtime && zoomOrigin > 0) {
        MainCamera().orthographicSize = zoomOrigin;
    }
    cameraMode = mode;
}

void CameraFollow2D::Zoom(float size) {
    MainCamera().orthographicSize = size;
    UpdateSlider(size);
}
