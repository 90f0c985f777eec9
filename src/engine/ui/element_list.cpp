/*
 * Flattens a tree of interface objects into elements that carry all they inherit: order, clip,
 * alpha, squash and flags. The calls go Clear, Gather, Sort, and then At or Paint. Paint walks the
 * sorted list forwards and At backwards, so the element painted last is the first to be hit.
 * `serial` and `end` are positions from gathering; they are stored in the elements, so they still
 * describe the tree after sorting.
 */
#include "engine/ui/element_list.h"

#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

constexpr float disabledAlpha = 0.45f;

// Scales about the control's centre, which stays in place: with a scale of 0.9 and a centre at
// 100, the offset is 10, and 0.9 * 100 + 10 is 100 again.
Affine Squash(const Selectable& selectable) {
    const float scale = selectable.DrawnScale();
    const Vec2 center =
        selectable.transform->TransformPoint(selectable.GetRectTransform().LocalRect().Center());
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

void PaintGraphic(DrawList& list, Graphic& graphic, const Rect& rect, float alpha) {
    const Color& state = graphic.stateTint;
    const Color color = graphic.color.WithAlpha(graphic.color.a * alpha);
    graphic.Draw(list, rect, color * Color{Clamp01(state.r), Clamp01(state.g), Clamp01(state.b), state.a});
    // A tint above 1 cannot be had by multiplying, so the excess is added in a second pass: a
    // largest channel of 1.3 draws the graphic again at 0.3 of its alpha.
    if (const float glow = std::max({state.r, state.g, state.b}) - 1; glow > 0) {
        list.additive = true;
        graphic.Draw(list, rect, color.WithAlpha(color.a * glow));
        list.additive = false;
    }
}

/// Whether two areas share more than an edge: controls laid edge to edge do not cover each other.
bool Covers(const Rect& a, const Rect& b) {
    constexpr float hair = 0.5f;
    const Rect common = a.Intersection(b);
    return common.max.x - common.min.x > hair && common.max.y - common.min.y > hair;
}

}  // namespace

void ElementList::Clear() {
    _elements.clear();
    _canvases = 0;
}

void ElementList::Sort() {
    // Canvases are numbered as they are gathered, so a nested one comes after its holder where
    // their orders are equal. `serial` differs for each element, which leaves no ties for the
    // unstable sort.
    std::ranges::sort(_elements, {},
                      [](const Element& e) { return std::tuple(e.order, e.canvas, e.serial); });
}

const Element* ElementList::At(Vec2 point) const {
    for (auto element = _elements.rbegin(); element != _elements.rend(); ++element) {
        const Graphic* graphic = element->graphic;
        if (!graphic || !graphic->raycastTarget || !element->blocksPointer ||
            !element->clip.Contains(point)) {
            continue;
        }
        const Rect rect = graphic->GetRectTransform().LocalRect();
        const Affine& matrix = graphic->transform->Matrix();
        // The squash is left out here, so a control that is drawn smaller keeps its full area for
        // pointers.
        const Vec2 local = matrix.Inverse().Point(point);
        // A matrix flattened to a line or a point, such as by a scale of zero, has no inverse, so
        // such a graphic is not hit.
        if (Cross(matrix.x, matrix.y) != 0 && rect.Contains(local) && graphic->HitTest(local)) {
            return &*element;
        }
    }
    return nullptr;
}

void ElementList::Paint(DrawList& list, const Selectable* marked, const std::function<void()>& over) const {
    // Glyphs and outlines may reach a little beyond their rectangle.
    constexpr float overhang = 100;
    // Kept because each graphic sets its own transform on top of it and must not pass it on to the
    // next.
    const Affine world = list.transform;
    // With nothing marked, the empty function is not called, which would throw.
    if (!over) {
        marked = nullptr;
    }
    // The mark goes over the control and all below it, and stays over neighbours that only touch it; it goes
    // under what sorts higher, such as a fade, and under a later graphic over the control, such as a panel.
    const Element* control = nullptr;
    Rect controlArea;
    // The control's subtree is the range from its `serial` up to `end`. A canvas nested in it has
    // another number, so its graphics count as lying over the control.
    const auto isUnder = [&control](const Element& element) {
        return element.order == control->order && element.canvas == control->canvas &&
               element.serial >= control->serial && element.serial < control->end;
    };
    for (const Element& element : _elements) {
        if (marked && element.selectable == marked) {
            control = &element;
            marked = nullptr;
            const Selectable& selectable = *element.selectable;
            controlArea = (element.squash * selectable.transform->Matrix())
                              .Bounds(selectable.GetRectTransform().LocalRect());
        }
        // Elements that show nothing still go through the test below, since a higher order alone
        // is enough to bring on the mark.
        const bool shown = element.graphic && element.alpha > 0;
        const Rect rect = shown ? element.graphic->GetRectTransform().LocalRect() : Rect();
        const Affine matrix = shown ? element.squash * element.graphic->transform->Matrix() : Affine();
        if (control && (element.order > control->order ||
                        (shown && !isUnder(element) &&
                         Covers(matrix.Bounds(rect).Intersection(element.clip), controlArea)))) {
            control = nullptr;
            over();
        }
        if (!shown) {
            continue;
        }
        // A clip that is not finite sets no limit, so there is nothing to push.
        const bool clipped = IsFinite(element.clip.min);
        if (clipped) {
            if (!element.clip.Overlaps(matrix.Bounds(rect.Grown(overhang)))) {
                continue;
            }
            list.PushClip(element.clip);
        }
        list.transform = world * matrix;
        PaintGraphic(list, *element.graphic, rect, element.alpha);
        list.transform = world;
        if (clipped) {
            list.PopClip();
        }
    }
    // Nothing came to lie over the control, so the mark goes on top of all.
    if (control) {
        over();
    }
}

// `inherited` is a copy, so what an object adds reaches what is below it but not its siblings.
void ElementList::Gather(SceneObject& object, Element inherited) {
    const size_t first = _elements.size();
    const ClipMask* mask = nullptr;
    const Selectable* control = nullptr;
    for (size_t i = 1; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsRunning() || ComponentCast<RectTransform>(component)) {
            continue;
        }
        if (const auto* canvas = ComponentCast<Canvas>(component)) {
            inherited.order += canvas->sortingOrder;
            inherited.canvas = ++_canvases;
            // Drops the clips of the masks above, as a pop-up escapes them; alpha and the flags
            // still carry over.
            inherited.clip = Element().clip;
        } else if (const auto* group = ComponentCast<CanvasGroup>(component)) {
            inherited.alpha *= Clamp01(group->alpha);
            inherited.interactable &= group->interactable;
            inherited.blocksPointer &= group->blocksPointer;
        } else if (const auto* navigation = ComponentCast<NavigationGroup>(component)) {
            // Replaces what was inherited instead of combining with it, so an inner group can turn
            // navigation on again.
            inherited.navigable = navigation->navigable;
        } else if (const auto* clip = ComponentCast<ClipMask>(component)) {
            mask = clip;
        } else if (auto* graphic = ComponentCast<Graphic>(component)) {
            // Only the pointer is stored for now. A component further on, such as a group, may
            // still change the state that this element must get.
            _elements.emplace_back().graphic = graphic;
        } else if (auto* selectable = ComponentCast<Selectable>(component)) {
            control = _elements.emplace_back().selectable = selectable;
        }
    }
    if (control) {
        inherited.squash = inherited.squash * Squash(*control);
        // The control's own graphics and all below it fade together. A control nested in another,
        // with both disabled, ends at 0.45 * 0.45, about 0.2.
        inherited.alpha *= control->interactable && inherited.interactable ? 1 : disabledAlpha;
    }
    // Only now is it known what the object's own groups add.
    for (size_t i = first; i < _elements.size(); ++i) {
        Element own = inherited;
        own.graphic = _elements[i].graphic;
        own.selectable = _elements[i].selectable;
        own.serial = static_cast<int>(i);
        _elements[i] = own;
    }
    const size_t ownEnd = _elements.size();
    // What is fully transparent but still blocks pointers has to be gathered, as At must find it.
    if (inherited.alpha > 0 || inherited.blocksPointer) {
        if (mask) {
            const Rect area = mask->LocalArea();
            // Applied after the object's own elements are filled in, so a mask does not clip its
            // own graphic. A rotated mask clips to the upright rectangle around it.
            inherited.clip = inherited.clip.Intersection(object.transform->Matrix().Bounds(area));
        }
        for (Transform* child : object.transform->Children()) {
            if (child->object->IsActive()) {
                Gather(*child->object, inherited);
            }
        }
    }
    // What lies below the object follows its own elements, up to `end`.
    for (size_t i = first; i < ownEnd; ++i) {
        _elements[i].end = static_cast<int>(_elements.size());
    }
}

}  // namespace engine
