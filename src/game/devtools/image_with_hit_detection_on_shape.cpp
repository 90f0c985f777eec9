#include "game/devtools/image_with_hit_detection_on_shape.h"

#include "engine/render/sprite_mesh.h"

bool ImageWithHitDetectionOnShape::HitTest(Vec2 local) const {
    if (std::exchange(_meshed, sprite) != sprite) {
        _mesh = SpriteMesh(sprite);
    }
    // The point is taken back through the aspect fit and the nine slices, rather than every vertex forward.
    const Vec2 point = sprite.Bounds().min + PicturePoint(local) * sprite.Size();
    return std::ranges::any_of(_mesh,
                               [point](const Triangle& triangle) { return Contains(triangle, point); });
}
