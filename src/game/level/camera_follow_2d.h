#pragma once

#include "game/core/singletons.h"

namespace engine {
class Camera;
class Slider;
struct Touch;
}  // namespace engine

enum class CameraMode { runtime, edit };
REFLECT_ENUM(CameraMode, runtime, edit)

/// Sits on the rig that carries the camera. In play it follows the drops, and widens as they spread; in the
/// editor it pans with one finger and zooms with two.
class CameraFollow2D : public SceneSingleton<CameraFollow2D> {
public:
    CameraMode cameraMode = CameraMode::runtime;
    float smoothing = 0.1f;  ///< The share of the remaining way that the rig goes in a physics step.
    float delayTime = 2;     ///< Seconds before it starts to follow.
    Ref<Slider> orthographicSizeSlider;
    Vec2 limitX_Position{0};  ///< Left and right. In play, (0, 0) means that neither axis is limited.
    Vec2 limitY_Position{0};  ///< Bottom and top.
    float dragSpeed = 1;
    float zoomSpeed = 3;
    float minZoom = 1;
    float maxZoom = 10;

    static void Describe(Type<CameraFollow2D>& type);
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    /// Also brings the slider up to date.
    Camera& MainCamera();
    void UpdateSlider(float value);
    /// The camera's size at the first frame.
    float ReturnOriZoom() const { return zoomOrigin; }
    void StartMove() { isMove = true; }
    void FocusPosition(Vec3 position) { transform->SetPosition(position); }
    void ChangeMode(CameraMode mode);

private:
    Vec3 Target() const;
    void Pan(const Touch& touch);
    /// Moves the rig, but no further out on a side where the view already reaches its limit.
    void Shift(Vec2 step);
    void Pinch(const Touch& a, const Touch& b);
    void ZoomAtPointer(float notches);
    void Zoom(float size);

    float zoomOrigin = 0;
    bool isMove = false;
    bool isDrag = false;
    Vec2 dragOrigin{0};      ///< Where the panning finger was last, on screen.
    float twoTouchTime = 0;  ///< Seconds until one finger may pan again after a pinch.
    Ref<Camera> mainCamera;
};
