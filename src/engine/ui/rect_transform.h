#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Presets for the anchors and the pivot together. `StretchTop` spans the top edge, `StretchX` the middle.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,
    StretchX,
    StretchBottom,
    StretchLeft,
    StretchY,
    StretchRight,
    Stretch,
    Custom
};
REFLECT_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, StretchTop,
             StretchX, StretchBottom, StretchLeft, StretchY, StretchRight, Stretch, Custom)

/// Distances inwards from four edges. Data writes one number, [horizontal, vertical] or [L, B, R, T].
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Min(), rect.max - Max()}; }

    void Read(const Value& value, Reader& reader);
    Value Write() const;
};

/// A component whose content asks for a size. Axis 0 is the width and 1 the height.
class ILayoutElement {
public:
    /// Negative where it has no wish. A height may depend on the present width.
    virtual float PreferredSize(int axis) = 0;

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes or places its own rectangle or its children's. At the layout stage every running
/// one under a canvas is called, parents first and in the order of the components: for axis 0, then all again
/// for axis 1. It must not add, remove or reorder objects.
class ILayoutController {
public:
    virtual void Arrange(int axis) = 0;

protected:
    ~ILayoutController() = default;
};

/// A rectangle anchored in its parent's, y up, with its pivot at the object's origin. Moving the transform
/// changes the anchored position, and the reverse. Every getter is up to date when asked.
class RectTransform final : public Component {
public:
    RectTransform() { ++_shapeChanges; }
    ~RectTransform() override { ++_shapeChanges; }

    static void Describe(Type<RectTransform>& type);
    void Awake() override { Resync(); }

    /// The object's own. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);
    /// The parent object's, or null.
    RectTransform* Parent() const;

    Anchor GetAnchor() const;
    /// Also sets the pivot, and takes the margins off an axis that it stretches.
    void SetAnchor(Anchor anchor);
    /// 0..1 from the parent's bottom left. These setters keep the anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }
    /// How much larger it is than the span of its anchors: its size, unless it stretches. Data's "size".
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }
    /// From the anchors to the edges. Setting them affects only an axis that stretches.
    Margins GetMargins() const;
    void SetMargins(Margins margins);

    /// The real size. Setting it keeps the anchors and the pivot's place.
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    void SetWidth(float width) { SetSize({width, Height()}); }
    float Height() const { return Size().y; }
    void SetHeight(float height) { SetSize({Width(), height}); }
    /// For layouts: spans `size` from `start` along one axis of the parent's local space.
    void Place(int axis, float start, float size);

    /// Around the pivot.
    Rect LocalRect() const;
    /// From local space to screen pixels; through the main camera under a world canvas.
    Affine ScreenMatrix() const;
    Rect ScreenRect() const;
    Vec2 ScreenToLocalPoint(Vec2 screen) const { return ScreenMatrix().Inverse().Point(screen); }
    /// Moves it by so many screen pixels, as its parent's frame maps them. Without a parent it stays.
    void MoveOnScreen(Vec2 shift);

private:
    friend class Canvas;

    void Change(Vec2& field, Vec2 value);
    /// Resyncs unless nothing that it depends on can have changed since the last time.
    void Sync() const;
    /// Takes in what has happened to the transform and the parents, then places this and what it holds.
    void Resync() const;
    /// Counts the changes that may reshape a rectangle without touching it or its transform: a new size of
    /// the screen, and a rectangle that appears or goes, which changes its children's parent.
    static uint64_t ShapeChanges();
    void Fit(const Rect& parentRect) const;
    Vec2 AnchorPoint(const Rect& parentRect) const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    bool _fillsScreen = false;
    bool _isWorldRoot = false;

    mutable Vec2 _anchoredPosition{0};
    mutable Rect _rect;
    mutable Rect _parentRect;
    mutable Vec2 _placedAt{0};  ///< The local position that the transform was last given.
    mutable Ref<RectTransform> _parent;
    mutable uint32_t _transformSeen = 0;  ///< The transform's version when it was last synced.
    mutable uint64_t _shapeSeen = 0;      ///< `ShapeChanges` then; zero before the first time.

    static inline uint64_t _shapeChanges = 1;
    static inline Vec2Int _screenSeen{0};
};

/// The base of components that work on their object's rectangle.
class UIComponent : public Component {
public:
    RectTransform& GetRectTransform() const;

private:
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace engine
