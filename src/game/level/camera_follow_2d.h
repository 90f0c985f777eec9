#pragma once

#include "game/core/singletons.h"

namespace engine {
class Camera;
class Slider;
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
    float minZoom = 1;
    float maxZoom = 10;

    static void Describe(Type<CameraFollow2D>& type);
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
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
    void Zoom(float size);

    float zoomOrigin = 0;
    bool isMove = false;
    Ref<Camera> mainCamera;
};
