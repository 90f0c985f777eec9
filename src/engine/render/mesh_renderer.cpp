/*
 * Checks a list of triangles and passes it on in local coordinates, under the transform that the
 * draw list already has.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    REFLECT(type, vertices, triangles, uvs, sprite, color);
}

void MeshRenderer::Awake() {
    if (!IsSound()) {
        throw DataError("the triangles or the uvs do not fit the vertices");
    }
}

bool MeshRenderer::IsSound() const {
    // A negative index becomes a huge `size_t` in the cast, so the one comparison rejects it too.
    return triangles.size() % 3 == 0 && (uvs.empty() || uvs.size() == vertices.size()) &&
           std::ranges::all_of(triangles,
                               [this](int index) { return static_cast<size_t>(index) < vertices.size(); });
}

Rect MeshRenderer::LocalBounds() const {
    Rect bounds = Rect::Empty();
    for (const Vec2& vertex : vertices) {
        bounds.Include(vertex);
    }
    return bounds;
}

Rect MeshRenderer::Bounds() const {
    return vertices.empty() ? Rect::Empty() : transform->Matrix().Bounds(LocalBounds());
}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    const Rect box = LocalBounds();
    // Tested again because the public vectors can change after `Awake`. A flat box would make the
    // division below one by zero.
    if (!IsSound() || box.Size().x <= 0 || box.Size().y <= 0) {
        return;
    }
    _corners.clear();
    for (const Vec2& vertex : vertices) {
        // `_corners.size()` is still the index of this vertex. Without uvs, x = 3 in a box from 2
        // to 6 gives u = 0.25.
        _corners.push_back(
            {vertex, color, uvs.empty() ? (vertex - box.min) / box.Size() : uvs[_corners.size()]});
    }
    list.AddTriangles(_corners, triangles, sprite);
}

}  // namespace engine
