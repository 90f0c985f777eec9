#pragma once

#include "engine/geometry/polygon.h"
#include "engine/render/sprite.h"

namespace engine {

/// Triangles that fit closely round what is visible of a picture, in its own units about its pivot: those of
/// the convex outline of its pixels. None for a picture that is empty or wholly transparent.
std::vector<Triangle> SpriteMesh(const Sprite& sprite);

}  // namespace engine
