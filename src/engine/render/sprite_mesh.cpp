/*
 * Wraps a picture's visible pixels in a convex outline and triangulates it. Each row gives the
 * outer corners of its first and last visible pixels, already in order of height, so one pass up
 * the right and one down the left builds the outline without sorting.
 */
#include "engine/render/sprite_mesh.h"

#include "engine/render/bitmap.h"

namespace engine {
namespace {

/// Adds a point to a chain that may only turn left.
void Extend(Ring& chain, size_t fixed, Vec2 point) {
    // Never removes the first `fixed` points or the one after them, so the second pass leaves the
    // right side whole. Points on a straight line go too.
    while (chain.size() >= fixed + 2 &&
           Cross(chain.back() - chain[chain.size() - 2], point - chain.back()) <= 0) {
        chain.pop_back();
    }
    chain.push_back(point);
}

}  // namespace

std::vector<Triangle> SpriteMesh(const Sprite& sprite) {
    const Bitmap pixels = sprite ? sprite.ToBitmap() : Bitmap();
    Ring rightEnds;
    Ring leftEnds;
    for (int row = pixels.Height() - 1; row >= 0; --row) {
        Rect visible = Rect::Empty();
        for (int column = 0; column < pixels.Width(); ++column) {
            if (pixels.At(column, row).a > 0) {
                visible.Include({column, pixels.Height() - 1 - row});
            }
        }
        if (visible.min.x <= visible.max.x) {
            // The added 1 reaches the pixel's far edge: column 3 ends at x = 4.
            rightEnds.insert(rightEnds.end(), {visible.max + Vec2(1, 0), visible.max + Vec2(1, 1)});
            leftEnds.insert(leftEnds.end(), {visible.min, visible.min + Vec2(0, 1)});
        }
    }

    // Up the right side, and down the left.
    Ring outline;
    for (const Vec2& point : rightEnds) {
        Extend(outline, 0, point);
    }
    const size_t rightSide = outline.size();
    for (auto point = leftEnds.rbegin(); point != leftEnds.rend(); ++point) {
        Extend(outline, rightSide, *point);
    }
    for (Vec2& point : outline) {
        point = sprite.Bounds().min + point / Vec2(pixels.Size()) * sprite.Size();
    }
    return Triangulate(SimpleRings(outline));
}

}  // namespace engine
