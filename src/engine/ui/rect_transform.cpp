/*
 * Computes a rectangle from anchors, pivot, size and position within the parent's rectangle, and
 * writes the place into the transform. Reading is lazy: a getter syncs first, and works the
 * rectangle out again only if the transform or the shape count has moved on, or if it fills the
 * screen. Changes go down at once, since fitting a new rectangle also resyncs the children. Even
 * const methods may therefore update the cached state and move the transform.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// `Custom` comes after the presets, so its value is also their number.
constexpr int presetCount = static_cast<int>(Anchor::Custom);

/// The anchors of each preset, in the order of `Anchor`.
const Rect presets[presetCount] = {
    {{0, 1}, {0, 1}},         {{0.5, 1}, {0.5, 1}}, {{1, 1}, {1, 1}},     {{0, 0.5}, {0, 0.5}},
    {{0.5, 0.5}, {0.5, 0.5}}, {{1, 0.5}, {1, 0.5}}, {{0, 0}, {0, 0}},     {{0.5, 0}, {0.5, 0}},
    {{1, 0}, {1, 0}},         {{0, 1}, {1, 1}},     {{0, 0.5}, {1, 0.5}}, {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},         {{0.5, 0}, {0.5, 1}}, {{1, 0}, {1, 1}},     {{0, 0}, {1, 1}}};

}  // namespace

void Margins::Read(const Value& value, Reader&) {
    const auto given = value.IsNumber() ? std::vector{value.AsFloat()} : FromValue<std::vector<float>>(value);
    const size_t count = given.size();
    // Two values repeat: 5 and 10 give left 5, bottom 10, right 5 and top 10. The check also keeps
    // a count of zero away from the remainders below.
    if (count != 1 && count != 2 && count != 4) {
        throw value.Unexpected("one, two or four margins");
    }
    *this = {given[0], given[1 % count], given[2 % count], given[3 % count]};
}

Value Margins::Write() const {
    return Value::Array{left, bottom, right, top};
}

void RectTransform::Describe(Type<RectTransform>& type) {
    using Self = RectTransform;
    type.Property<&Self::GetAnchor, &Self::SetAnchor>("anchor");
    type.Property<&Self::AnchorMin, &Self::SetAnchorMin>("anchorMin");
    type.Property<&Self::AnchorMax, &Self::SetAnchorMax>("anchorMax");
    type.Property<&Self::Pivot, &Self::SetPivot>("pivot");
    type.Property<&Self::AnchoredPosition, &Self::SetAnchoredPosition>("anchoredPosition");
    type.Property<&Self::SizeDelta, &Self::SetSizeDelta>("size");
    type.Property<&Self::GetMargins, &Self::SetMargins>("margins");
    type.Property<&Self::Width, &Self::SetWidth>("width");
    type.Property<&Self::Height, &Self::SetHeight>("height");
    type.Property<&Self::ScreenRect>("screenRect");
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* own = object.GetComponent<RectTransform>()) {
        return *own;
    }
    // Stretching sets the size delta to zero, so an added rectangle takes the size of its parent.
    return object.AddComponent<RectTransform>([](RectTransform& added) { added.SetAnchor(Anchor::Stretch); });
}

RectTransform* RectTransform::Parent() const {
    const Transform* above = transform->Parent();
    // The remembered parent saves a search, but holds only while it still sits on the transform
    // directly above.
    if (_parent && _parent->transform == above) {
        return _parent.Get();
    }
    return above ? above->GetComponent<RectTransform>() : nullptr;
}

Anchor RectTransform::GetAnchor() const {
    // A search that finds nothing ends at the length of the table, which is the value of `Custom`.
    return static_cast<Anchor>(std::ranges::find(presets, Rect{_anchorMin, _anchorMax}) - presets);
}

void RectTransform::SetAnchor(Anchor anchor) {
    if (anchor == Anchor::Custom) {
        return;
    }
    // Takes in a move made on the transform while the old anchors still apply to it.
    Sync();
    const Rect& preset = presets[static_cast<int>(anchor)];
    _anchorMin = preset.min;
    _anchorMax = preset.max;
    _pivot = preset.Center();
    // A stretched axis starts with no size of its own, and the other keeps its size: (200, 50)
    // stretched across the width becomes (0, 50).
    _sizeDelta *= Vec2(1) - preset.Size();
    Resync();
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

Margins RectTransform::GetMargins() const {
    // Undoes `SetMargins`: a delta of -30, a pivot of 0.5 and a position of 5 give a low margin of
    // 20 and a high one of 10.
    const Vec2 low = AnchoredPosition() - _sizeDelta * _pivot;
    const Vec2 high = -(low + _sizeDelta);
    return {low.x, low.y, high.x, high.y};
}

void RectTransform::SetMargins(Margins margins) {
    Vec2 position = AnchoredPosition();
    Vec2 delta = _sizeDelta;
    for (int axis : {0, 1}) {
        // Margins mean something only between two separate anchors; on an axis where they
        // coincide, size and position stay as they are.
        if (_anchorMin[axis] != _anchorMax[axis]) {
            delta[axis] = -margins.Min()[axis] - margins.Max()[axis];
            position[axis] = margins.Min()[axis] + delta[axis] * _pivot[axis];
        }
    }
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
}

void RectTransform::SetSize(Vec2 size) {
    Sync();
    // The anchors already give part of the size: stretched across a parent 400 wide, a width of
    // 300 needs a delta of -100.
    SetSizeDelta(size - _parentRect.Size() * (_anchorMax - _anchorMin));
}

void RectTransform::Place(int axis, float start, float size) {
    Vec2 position = AnchoredPosition();
    Vec2 delta = _sizeDelta;
    delta[axis] = size - (_parentRect.Size() * (_anchorMax - _anchorMin))[axis];
    // `start` is the left or bottom edge in the parent's space. With a start of 10, a size of 100,
    // a pivot of 0.5 and the anchor point at 0, the position is 60.
    position[axis] = start + size * _pivot[axis] - AnchorPoint(_parentRect)[axis];
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
}

Rect RectTransform::LocalRect() const {
    Sync();
    return _rect;
}

Affine RectTransform::ScreenMatrix() const {
    Sync();
    const RectTransform* root = this;
    // The camera counts only below a world root. Elsewhere the transform's matrix leads to screen
    // pixels by itself, as a root that fills the screen is placed and scaled in them.
    while (root && !root->_isWorldRoot) {
        root = root->Parent();
    }
    const Camera* camera = root ? Camera::Main() : nullptr;
    return camera ? camera->DrawMatrix() * transform->Matrix() : transform->Matrix();
}

Rect RectTransform::ScreenRect() const {
    return ScreenMatrix().Bounds(LocalRect());
}

void RectTransform::MoveOnScreen(Vec2 shift) {
    if (const RectTransform* parent = Parent()) {
        // The shift is turned as a vector, so the parent's scale and rotation matter but its place
        // does not. Without a parent nothing moves.
        SetAnchoredPosition(AnchoredPosition() + parent->ScreenMatrix().Inverse().Vector(shift));
    }
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (!IsFinite(value)) {
        Log::Error("{}: ignored a value that is not finite", Label());
        return;
    }
    // Must come before the write, so that an outside move of the transform is still read against
    // the old values.
    Sync();
    if (std::exchange(field, value) != value) {
        Resync();
    }
}

uint64_t RectTransform::ShapeChanges() {
    // The screen size is noticed only when asked for. The first rectangle to ask after a change
    // raises the shared count, and the others then find their own `_shapeSeen` out of date.
    if (App().screenSize != _screenSeen) {
        _screenSeen = App().screenSize;
        ++_shapeChanges;
    }
    return _shapeChanges;
}

// Its own fields change only through the setters, which resync at once, and a new rectangle of the parent's
// is passed down at once; what is left is the transform, with those above it, and the shape changes. A root
// that fills the screen is placed in the world, and so is always placed again.
void RectTransform::Sync() const {
    if (_fillsScreen || _shapeSeen != ShapeChanges() || _transformSeen != transform->Version()) {
        Resync();
    }
}

void RectTransform::Resync() const {
    RectTransform* parent = _fillsScreen ? nullptr : Parent();
    const Rect parentRect = parent ? parent->LocalRect() : Rect();
    // Read only after the parent was asked for its rectangle, since that may already have resynced
    // and moved this one.
    const Vec2 position = transform->LocalPosition();
    // `_placedAt` is where `Fit` last put the transform, so a difference is a move from outside,
    // which is kept by turning it into an anchored position.
    if (position != _placedAt) {
        // The move was made before any change to the parent's size that has only now come down to this.
        _anchoredPosition = position - AnchorPoint(_parent == parent ? _parentRect : parentRect);
    }
    _parent = parent;
    _parentRect = parentRect;
    Fit(parentRect);
}

void RectTransform::Fit(const Rect& parentRect) const {
    // Margins wider than the parent would give a negative size, which is cut to zero.
    Vec2 size = glm::max(parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta, Vec2(0));
    if (_fillsScreen) {
        const Vec2 screen = App().screenSize;
        const float scale = Canvas::ScaleFactor();
        // In reference units: a screen 1920 wide at a scale of 2 is 960 wide to its children.
        size = screen / scale;
        transform->SetPosition(screen * _pivot);
        transform->SetScale(Vec3(scale, scale, 1));
    } else {
        transform->SetLocalPosition(AnchorPoint(parentRect) + _anchoredPosition);
    }
    // Read back after the transform is set, or this very move would pass for one from outside.
    _placedAt = transform->LocalPosition();
    // Before the children, which ask for this rectangle as they are placed.
    _transformSeen = transform->Version();
    _shapeSeen = ShapeChanges();

    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect rect{-size * _pivot, size * (Vec2(1) - _pivot)};
    // Stored before the children are resynced, as they ask for it in turn; an unchanged rectangle
    // stops the descent here.
    if (std::exchange(_rect, rect) != rect) {
        for (const Transform* child : transform->Children()) {
            if (const auto* below = child->GetComponent<RectTransform>()) {
                below->Resync();
            }
        }
    }
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot's fraction of the way between the anchors: in a parent from -200 to 200, anchors
    // at 0 and 1 with a pivot of 0.5 give 0.
    return parentRect.min + parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

RectTransform& UIComponent::GetRectTransform() const {
    // The first call may add a component to the object; later ones use the remembered one.
    if (!_rectTransform) {
        _rectTransform = RectTransform::Of(*object);
    }
    return *_rectTransform;
}

}  // namespace engine
