#pragma once

#include "engine/geometry/polygon.h"
#include "engine/ui/image.h"
#include "game/core/prelude.h"

/// An image that takes touches only on its picture's mesh, and lets them through its transparent corners.
class ImageWithHitDetectionOnShape : public Image {
public:
    bool HitTest(Vec2 local) const override;

private:
    mutable Sprite _meshed;
    mutable std::vector<Triangle> _mesh;
};
