#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The root of a screen. It fills the window, scaled so that the reference size always fits, and the world
/// positions of what it holds are screen pixels. Children are drawn in order, each above the one before.
///
/// A canvas below another keeps its own rectangle. It is a pop-up: it escapes the masks above it, and is
/// sorted by its own order added to that of the canvas that holds it, above that canvas where they are equal.
class Canvas final : public UIComponent {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    int sortingOrder = 0;

    static void Describe(Type<Canvas>& type);
    void Awake() override;

    /// Screen pixels to one reference pixel.
    static float ScaleFactor();
    /// Runs the layouts at and below an object now, rather than at the end of the frame.
    static void LayOut(SceneObject& root);

private:
    friend class WorldCanvas;
    static void MarkWorldRoot(RectTransform& rect) { rect._isWorldRoot = true; }
};

/// Shows the graphics below it in the level, sorted among the other renderers. Pointers do not reach them.
/// At a scale of 0.01 a hundred of its pixels are one world unit.
class WorldCanvas final : public Renderer {
public:
    static void Describe(Type<WorldCanvas>& type);
    void Awake() override;
    void LateUpdate() override { Canvas::LayOut(*object); }
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;
};

/// Fades, disables or lets pointers through everything at and below its object. Groups multiply.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    static void Describe(Type<CanvasGroup>& type);
    /// Opaque, interactable and blocking; or none of these.
    void SetShown(bool shown);
};

/// Hides, from the eye and from pointers, whatever of its descendants lies outside its rectangle.
class ClipMask final : public UIComponent {
public:
    Margins padding;

    static void Describe(Type<ClipMask>& type);
    void Awake() override { GetRectTransform(); }
    Rect LocalArea() const { return padding.Inset(GetRectTransform().LocalRect()); }
};

}  // namespace engine
