#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws triangles in one colour, with a picture or plain.
class MeshRenderer : public Renderer {
public:
    std::vector<Vec2> vertices;
    std::vector<int> triangles;  ///< Three indices to each.
    /// For each vertex its place in the picture, 0..1 from the bottom left. Without them the picture is
    /// stretched over the box around the vertices.
    std::vector<Vec2> uvs;
    Sprite sprite;
    Color color;

    static void Describe(Type<MeshRenderer>& type);
    void Awake() override;
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    bool IsSound() const;
    Rect LocalBounds() const;

    std::vector<DrawList::Corner> _corners;
};

}  // namespace engine
