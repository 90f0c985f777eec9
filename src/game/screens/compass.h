#pragma once

#include "engine/ui/rect_transform.h"
#include "game/level/compass_target.h"

namespace engine {
class Camera;
class CanvasGroup;
class Text;
}  // namespace engine

/// A marker on the screen's edge that points at something out of view, with its distance. Its parent spans
/// the screen. It ends with its target.
class Compass : public UIComponent {
public:
    bool cameraCenter = false;  ///< Measures from the camera, and not from the first drop.
    Ref<ICompassTarget> compassTarget;
    Ref<RectTransform> arrowsTransform;
    Ref<Text> distanceTmpText;

    static void Describe(Type<Compass>& type);
    void Awake() override;
    void Update() override;

    bool IsInView(Vec3 worldPos) const;
    float CanvasGroupAlpha() const {
        return !_canView && compassTarget && compassTarget->CanCompassed() ? 1 : 0;
    }
    void UpdateDistanceInfo();
    virtual void UpdateCompassUIInfo();
    /// Where the line from the centre to the target meets the screen's edge, in the world.
    Vec2 GetCameraEdgePos(Vec2 targetPos, Vec2 centerPos) const;

private:
    static Camera& MainCamera();
    Vec3 TargetPosition() const { return compassTarget->TargetTransform().Position(); }

    Ref<CanvasGroup> _canvasGroup;
    bool _canView = false;
    int _lastDistance = -1;
};
