#pragma once

#include "game/core/prelude.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

/// Draws a rectangle with four lines that lie just outside it.
class BoundLines : public Component {
public:
    std::vector<Ref<LineRenderer>> LineRenderers;  ///< Top, bottom, left, right.

    static void Describe(Type<BoundLines>& type);
    static void SetLineRender(LineRenderer& line, Vec2 position, Vec2 start, Vec2 end, Vec2 offset);
    void UpdateLineRender();

private:
    virtual Rect Area() = 0;
};

/// The border of what a camera sees.
class CameraBound : public BoundLines {
public:
    Ref<Camera> targetCamera;  ///< By default the main camera.

    static void Describe(Type<CameraBound>& type);
    void LateUpdate() override { UpdateLineRender(); }
    Rect CameraBounds();

private:
    Rect Area() override { return CameraBounds(); }
};

/// The border of the map's area, given by four markers.
class MapBound : public BoundLines {
public:
    Ref<Transform> topPoint;
    Ref<Transform> downPoint;
    Ref<Transform> leftPoint;
    Ref<Transform> rightPoint;
    bool isContain = false;  ///< The camera's view lay inside at the last frame.
    Ref<CameraBound> cameraBound;

    static void Describe(Type<MapBound>& type);
    void LateUpdate() override;

    Vec3 LeftPosition() const { return leftPoint->Position(); }
    Vec3 RightPosition() const { return rightPoint->Position(); }
    Vec3 DownPosition() const { return downPoint->Position(); }
    Vec3 TopPosition() const { return topPoint->Position(); }
    Vec2 WidthRange() const { return {LeftPosition().x, RightPosition().x}; }
    Vec2 HeightRange() const { return {DownPosition().y, TopPosition().y}; }
    Vec2 Center() const {
        return Vec2(LeftPosition().x + RightPosition().x, TopPosition().y + DownPosition().y) / 2.f;
    }
    Vec2 BoundSize() const {
        return glm::abs(Vec2(RightPosition().x - LeftPosition().x, TopPosition().y - DownPosition().y));
    }
    Rect Bound() const { return Rect::Around(Center(), BoundSize()); }
    bool CameraInMapBounds() const;

private:
    Rect Area() override { return Bound(); }
};
