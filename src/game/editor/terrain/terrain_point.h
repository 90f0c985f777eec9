#pragma once

#include "engine/geometry/spline.h"
#include "game/core/prelude.h"
#include "game/editor/handles/drag_scene.h"

namespace engine {
class SpriteRenderer;
}

class TerrainUnit;

/// The handle by which a point of the terrain above it is selected and dragged. It keeps its size on screen.
class TerrainPoint : public Component, public IDragScene {
public:
    int index = 0;
    Ref<SpriteRenderer> PointColorMarker;

    static void Describe(Type<TerrainPoint>& type);
    void Awake() override;
    void LateUpdate() override;

    void EnterDrag(Vec2 hitPoint) override;
    void StayDrag() override;
    /// Records the whole drag as one command.
    void ExitDrag() override;
    void SetPointColor(Color color);

private:
    Ref<TerrainUnit> _terrain;
    bool isDragging = false;
    bool _hasMoved = false;  ///< A tap only selects, even where the point lies off the grid.
    Vec2 offset{0};          ///< From the finger to the handle.
    Spline::Point _pointBefore;
};
