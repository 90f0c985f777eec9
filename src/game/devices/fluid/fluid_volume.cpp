/*
 * Redraws the outline around the liquid's box whenever the box's size differs from the last one
 * traced; a change of offset alone is not noticed.
 */
#include "game/devices/fluid/fluid_volume.h"

#include "engine/physics/colliders.h"

namespace {

constexpr float outlineGap = 0.01f;

}  // namespace

void FluidVolume::Start() {
    edgeCollider = GetComponentInChildren<EdgeCollider>();
    boxCollider = GetComponent<BoxCollider>();
    Update();
}

void FluidVolume::Update() {
    if (!edgeCollider || Approximately(lastSize, boxCollider->Size())) {
        return;
    }
    lastSize = boxCollider->Size();
    const auto [min, max] = Rect::Around(boxCollider->Offset(), lastSize).Grown(outlineGap);
    // Four corners take five points, as the first is repeated to close the line.
    edgeCollider->SetPoints({{min.x, max.y}, max, {max.x, min.y}, min, {min.x, max.y}});
}
