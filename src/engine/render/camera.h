#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// An orthographic view, centred on its object and turned with it. Screen positions are pixels from the
/// bottom left; viewport positions are 0..1 from the bottom left.
class Camera : public Component {
public:
    float orthographicSize = 8;  ///< Half the height that it shows, in world units.
    LayerMask cullingMask = LayerMask::All();
    Color background = Color::Black();
    Texture targetTexture;  ///< A `Texture::Target` to draw into in place of the screen.

    static void Describe(Type<Camera>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// The camera that draws the screen, or null: of those without a target texture, the first that is
    /// tagged "MainCamera", or else the first.
    static Camera* Main();
    /// Those that are switched on, oldest first.
    static std::span<Camera* const> All();

    /// The size of the target texture, or zero. Setting it makes a new one.
    Vec2Int TargetSize() const { return targetTexture.Size(); }
    void SetTargetSize(Vec2Int size);
    Vec2Int PixelSize() const;
    float Aspect() const;
    /// The world box around what it shows.
    Rect ViewBounds() const;

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    /// From the world to pixels, as this frame is drawn (see `Transform::DrawMatrix`).
    Affine DrawMatrix() const;

private:
    Affine ScreenToWorld(const Affine& pose) const;
};

}  // namespace engine
