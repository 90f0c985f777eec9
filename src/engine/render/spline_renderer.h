#pragma once

#include "engine/reflection/asset.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain_style.h"

namespace engine {

class Spline;
class TerrainMesh;

/// Draws its object's Spline: as terrain where it has a style, and otherwise filled with `fill` or plain.
/// Moss and texture are laid out in the world when the shape changes, and then move with the object.
class SplineRenderer : public Renderer {
public:
    Color color;  ///< The plain fill's colour, or a tint on everything else.
    Asset<TerrainStyle> style;
    Sprite fill;  ///< Takes the place of the style's own.
    bool showPlants = true;
    SortingLayer plantLayer = "Scenery";  ///< Plants stand behind whatever moves along the ground.
    std::vector<Rect>
        bareAreas;  ///< Local boxes, such as ponds: no moss on an edge whose middle lies in one.
    bool additive = false;

    SplineRenderer();
    ~SplineRenderer() override;
    static void Describe(Type<SplineRenderer>& type);
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;
    const SortingLayer* RearLayer() const override { return style && showPlants ? &plantLayer : nullptr; }
    void DrawRear(DrawList& list) override;

private:
    /// What the mesh was made from.
    struct Source {
        uint32_t version = 0;
        Vec3 scale{0};
        const TerrainStyle* style = nullptr;
        Sprite fill;

        bool operator==(const Source&) const = default;
    };

    const Spline* FindSpline() const;
    void Rebuild(const Spline& spline);
    /// Brings the mesh up to date, and sets the list to its space.
    void Prepare(DrawList& list);

    mutable Ref<Spline> _spline;
    mutable uint32_t _boundsVersion = 0;
    mutable Rect _localBounds;
    Source _source;
    std::vector<Rect> _builtBareAreas;
    Affine _toLocal;  ///< From the world as it was when the mesh was made.
    Mesh _plain;
    std::unique_ptr<TerrainMesh> _terrain;
};

}  // namespace engine
