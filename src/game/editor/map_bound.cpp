/*
 * Frames a rectangle with line renderers, once a frame in LateUpdate. The base class lays out the
 * lines and asks the derived class for the rectangle through Area: a camera's view, or the area
 * between four markers. The map's border also notes whether the camera's view lies inside it.
 */
#include "game/editor/map_bound.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/core/ui_extension.h"

void BoundLines::Describe(Type<BoundLines>& type) {
    REFLECT(type, LineRenderers, UpdateLineRender);
}

void BoundLines::SetLineRender(LineRenderer& line, Vec2 position, Vec2 start, Vec2 end, Vec2 offset) {
    line.transform->SetPosition(position);
    line.useWorldSpace = true;
    line.points = {start + offset, end + offset};
}

void BoundLines::UpdateLineRender() {
    if (LineRenderers.empty() || !LineRenderers.front()) {
        return;
    }
    // The first line's width serves for all the sides. With width 2 and an area from 0 to 10, the
    // top line runs at y = 11 and covers 10 to 12, and it reaches from x = -2 to 12 so that the
    // corners are filled.
    const float half = LineRenderers.front()->width / 2;
    const auto [min, max] = Area().Grown(half);
    const std::pair<Vec2, Vec2> sides[] = {
        {{min.x - half, max.y}, {max.x + half, max.y}},
        {{min.x - half, min.y}, {max.x + half, min.y}},
        {{min.x, max.y + half}, {min.x, min.y - half}},
        {{max.x, max.y + half}, {max.x, min.y - half}},
    };
    // Drawing stops at the first empty reference, so a missing line also leaves the later ones
    // untouched.
    for (size_t i = 0; i < std::min(std::size(sides), LineRenderers.size()) && LineRenderers[i]; ++i) {
        SetLineRender(*LineRenderers[i], (min + max) / 2.f, sides[i].first, sides[i].second, Vec2(0));
    }
}

void CameraBound::Describe(Type<CameraBound>& type) {
    type.Base<BoundLines>();
    REFLECT(type, targetCamera);
    type.Property<&CameraBound::CameraBounds>("CameraBounds");
}

Rect CameraBound::CameraBounds() {
    // Looked up when the reference is empty, and kept for later calls.
    if (!targetCamera) {
        targetCamera = Camera::Main();
    }
    return UiExtension::OrthographicBounds(*targetCamera);
}

void MapBound::Describe(Type<MapBound>& type) {
    type.Base<BoundLines>();
    REFLECT(type, topPoint, downPoint, leftPoint, rightPoint, isContain, cameraBound, CameraInMapBounds);
    type.Property<&MapBound::WidthRange>("WidthRange");
    type.Property<&MapBound::HeightRange>("HeightRange");
    type.Property<&MapBound::Center>("Center");
    type.Property<&MapBound::BoundSize>("BoundSize");
    type.Property<&MapBound::Bound>("Bound");
}

void MapBound::LateUpdate() {
    isContain = CameraInMapBounds();
    UpdateLineRender();
}

bool MapBound::CameraInMapBounds() const {
    // Without a camera border the answer is true. Two opposite corners are enough, as both
    // rectangles are parallel to the axes.
    return !cameraBound || (Bound().Contains(cameraBound->CameraBounds().min) &&
                            Bound().Contains(cameraBound->CameraBounds().max));
}
