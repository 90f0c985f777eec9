/*
 * Moves the camera's rig and sets the camera's size, in one of two modes. In play, once StartMove
 * has run, FixedUpdate eases the rig towards the middle of the drops and fits the size to their
 * spread. In the editor, Update turns touches and the wheel into Pan, Pinch and ZoomAtPointer,
 * which work through Shift and Zoom; these two keep to the position limits and to the zoom range.
 * The camera is reached through MainCamera, which finds it on first use.
 */
#include "game/level/camera_follow_2d.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "game/editor/edit_map.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

/// The size that keeps drops in view which lie this far from their middle.
float SizeForSpread(float radius) {
    constexpr float closest = 8;
    constexpr float widest = 10;
    constexpr float freeRadius = 5;
    constexpr float growth = 0.4f;
    // Up to a radius of 5 the size stays 8; from there it grows by 0.4 a unit and stops at 10. A
    // radius of 7.5 gives 2.5 * 0.4 + 8 = 9.
    return std::clamp((radius - freeRadius) * growth + closest, closest, widest);
}

float Limited(float value, Vec2 limits) {
    return value < limits[0] ? limits[0] : std::min(value, limits[1]);
}

}  // namespace

void CameraFollow2D::Describe(Type<CameraFollow2D>& type) {
    REFLECT(type, cameraMode, smoothing, delayTime, orthographicSizeSlider, limitX_Position, limitY_Position,
            dragSpeed, zoomSpeed, isDrag, twoTouchTime, minZoom, maxZoom, zoomOrigin, isMove);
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
    // Taken before following changes the size, because ChangeMode and the camera machine return to
    // this value.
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
            // The farthest drop decides. The distance is from the limited target, where the rig is
            // heading, and not from the true middle.
            radius = std::max(radius, Distance(target, drop->GetPlayerPos()));
        }
        MainCamera().orthographicSize = SizeForSpread(radius);
    }
    // With 0.1 and a target at rest, a rig 10 units away is 9 away after one step and 8.1 after
    // two.
    transform->SetPosition(Lerp(transform->Position(), target, smoothing));
}

Vec3 CameraFollow2D::Target() const {
    const auto& drops = LevelManager::Instance().playerFsms;
    Vec3 middle(0);
    for (const Ref<PlayerFSM>& drop : drops) {
        // Without drops the loop does not run, so nothing is divided by zero and the middle stays
        // at the origin.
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
    // Runs before the caller can write through the returned reference, so a size set that way
    // reaches the slider at the next call. Zoom therefore updates the slider itself.
    UpdateSlider(mainCamera->orthographicSize);
    return *mainCamera;
}

void CameraFollow2D::UpdateSlider(float value) {
    if (orthographicSizeSlider && !Approximately(orthographicSizeSlider->GetValue(), value)) {
        // Without a notification, since the slider's listener is Zoom, which would set the size
        // once more.
        orthographicSizeSlider->SetValueWithoutNotify(value);
    }
}

void CameraFollow2D::ChangeMode(CameraMode mode) {
    // `zoomOrigin` is 0 until Start has read it, and a size of 0 must not reach the camera.
    if (mode == CameraMode::runtime && zoomOrigin > 0) {
        MainCamera().orthographicSize = zoomOrigin;
    }
    cameraMode = mode;
    if (mode == CameraMode::edit) {
        // Brings the size from play into the editor's range and tells the editor of it.
        Zoom(MainCamera().orthographicSize);
    }
}

void CameraFollow2D::Update() {
    if (cameraMode != CameraMode::edit) {
        return;
    }
    const EditMap& editor = EditMap::Instance();
    if (editor.isDrag || editor.dragObject || editor.inUI()) {
        // Ends the pan, so that it cannot resume later from an outdated `dragOrigin` and make the
        // map jump.
        isDrag = false;
        return;
    }
    twoTouchTime -= Time::Delta();
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1 && twoTouchTime <= 0) {
        Pan(touches[0]);
    } else if (touches.size() == 2) {
        Pinch(touches[0], touches[1]);
    }
    if (Input::Wheel() != 0 && !EventSystem::IsPointerOverInterface()) {
        ZoomAtPointer(Input::TakeWheel());
    }
}

void CameraFollow2D::Pan(const Touch& touch) {
    // `dragSpeed` is per 1/60 s on a screen 720 pixels high, so that the map stays under the finger on any
    // display.
    const float perPixel = 720.f / 60 / static_cast<float>(App().screenSize.y);
    if (touch.phase == TouchPhase::Moved && isDrag) {
        // From 0.5 at `minZoom` to 1.5 at `maxZoom`: with 1 and 10, a size of 5.5 gives 1.
        const float zoom = (MainCamera().orthographicSize - minZoom) / (maxZoom - minZoom) + 0.5f;
        Shift((dragOrigin - touch.position) * perPixel * dragSpeed * zoom);
    }
    // Only a touch that begins here starts a pan, so a finger left over from a pinch does not move
    // the map.
    isDrag = touch.phase == TouchPhase::Began || (isDrag && !touch.IsOver());
    dragOrigin = touch.position;
}

void CameraFollow2D::Shift(Vec2 step) {
    // Half the width and half the height of the view: a size of 5 at an aspect of 2 reaches 10
    // sideways and 5 upwards.
    const Vec2 reach = Vec2(MainCamera().Aspect(), 1) * MainCamera().orthographicSize;
    const Vec2 position = transform->Position();
    for (const int axis : {0, 1}) {
        const Vec2 limits = axis == 0 ? limitX_Position : limitY_Position;
        // With a right limit of 20, a reach of 10 and a position of 7, the room is 3, and a step
        // of 5 is cut to 3. Negative room counts as 0 below, so a view beyond its limit is held
        // but not pushed back.
        const float room = step[axis] < 0 ? position[axis] - reach[axis] - limits[0]
                                          : limits[1] - reach[axis] - position[axis];
        step[axis] = Sign(step[axis]) * std::min(std::abs(step[axis]), std::max(room, 0.f));
    }
    transform->Translate(step);
}

void CameraFollow2D::Pinch(const Touch& a, const Touch& b) {
    constexpr float secondsWithoutPanning = 0.5f;
    // Positive when the fingers approach: from 200 to 180 pixels apart gives 20, which enlarges
    // the size and so zooms out.
    const float closing =
        Distance(a.position - a.delta, b.position - b.delta) - Distance(a.position, b.position);
    Zoom(MainCamera().orthographicSize + zoomSpeed * closing * Time::Delta());
    twoTouchTime = secondsWithoutPanning;
    isDrag = false;
}

void CameraFollow2D::ZoomAtPointer(float notches) {
    constexpr float perNotch = 0.88f;
    const Vec2 before = EditMap::PointerInWorld();
    // Each notch multiplies, so one forward and one back cancel out, unless Zoom had to clamp.
    Zoom(MainCamera().orthographicSize * std::pow(perNotch, notches));
    // Brings the point that was under the pointer back to it, as far as the limits let the rig
    // move.
    Shift(before - EditMap::PointerInWorld());
}

void CameraFollow2D::Zoom(float size) {
    size = std::clamp(size, minZoom, maxZoom);
    MainCamera().orthographicSize = size;
    UpdateSlider(size);
    // The editor gets a ratio that is 1 at the closest zoom and, with the default range, 10 at the
    // widest.
    EditMap::Instance().ZoomHandle(size / minZoom);
}
