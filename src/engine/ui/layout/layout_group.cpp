/*
 * Sizes and places the children of a group, one axis at a time. Asking for the preferred size and
 * arranging both begin by gathering the children into two parallel lists, slots and extents, which
 * a subclass then measures or distributes. The slots outlive a call: they hold what each child
 * asked for before the group gave it another size.
 */
#include "engine/ui/layout/layout_group.h"

#include <map>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

namespace {

// Sizes pass through anchors and pivots and come back slightly rounded, so 100 and 100.01 count as
// equal, while 100 and 100.05 do not.
bool Differ(float a, float b) {
    constexpr float rounding = 0.02f;
    return std::abs(a - b) > rounding;
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    REFLECT(type, padding, alignment);
}

float LayoutGroup::PreferredSize(int axis) {
    Gather(axis);
    return Measure(axis, _extents) + padding.Min()[axis] + padding.Max()[axis];
}

void LayoutGroup::Arrange(int axis) {
    // The group's own size comes first, whatever the order of the components.
    if (std::exchange(_componentsSeen, object->ComponentsVersion()) != object->ComponentsVersion()) {
        _fitter = GetComponent<ContentSizeFitter>();
    }
    if (_fitter) {
        _fitter->Arrange(axis);
    }
    Gather(axis);
    const Rect area = padding.Inset(GetRectTransform().LocalRect());
    Distribute(axis, area.Size()[axis], _extents);
    for (size_t index = 0; index < _taking.size(); ++index) {
        Slot& slot = *_taking[index];
        const Extent& extent = _extents[index];
        // Offsets run down from the top but y grows upwards: in an area from 0 to 100, an offset
        // of 10 and a size of 30 start at 60.
        const float start = axis == 0 ? area.min.x + extent.offset : area.max.y - extent.offset - extent.size;
        if (Differ(start, slot.start) || Differ(extent.size, slot.size[axis])) {
            slot.rect->Place(axis, start, extent.size);
            slot.size[axis] = extent.size;
        }
    }
}

float LayoutGroup::Aligned(int axis, float room, float size) const {
    const Vec2 fraction = FractionOf(alignment);
    // The vertical fraction is turned round because offsets count from the top. With a room of 100
    // and a size of 40, a fraction of 1 gives 0 and one of 0.5 gives 30.
    return (room - size) * (axis == 0 ? fraction.x : 1 - fraction.y);
}

void LayoutGroup::UpdateSlots() {
    const std::span<Transform* const> children = transform->Children();
    // Slots are rebuilt only when the children or their order differ. Known ones are carried over,
    // so that a child that was merely reordered keeps its own size.
    if (!std::ranges::equal(_slots, children, {}, [](const Slot& slot) { return slot.child.Get(); })) {
        std::map<Ref<Transform>, Slot> known;
        for (const Slot& slot : _slots) {
            known[slot.child] = slot;
        }
        _slots.clear();
        for (Transform* child : children) {
            _slots.push_back(known[child]);
            _slots.back().child = child;
        }
    }
    for (Slot& slot : _slots) {
        const SceneObject& child = *slot.child->object;
        if (std::exchange(slot.componentsSeen, child.ComponentsVersion()) != child.ComponentsVersion()) {
            slot.rect = child.GetComponent<RectTransform>();
            slot.element = child.GetComponent<LayoutElement>();
            slot.fitter = child.GetComponent<ContentSizeFitter>();
        }
    }
}

void LayoutGroup::Gather(int axis) {
    UpdateSlots();
    _taking.clear();
    _extents.clear();
    for (Slot& slot : _slots) {
        const SceneObject& child = *slot.child->object;
        const LayoutElement* element =
            slot.element && slot.element->IsEnabled() ? slot.element.Get() : nullptr;
        if (!slot.rect || !child.IsActiveSelf() || child.IsDoomed() || (element && element->ignoreLayout)) {
            continue;
        }
        const Rect rect = slot.rect->LocalRect();
        slot.start = child.transform->LocalPosition()[axis] + rect.min[axis];
        // A size other than the one last seen or given came from elsewhere, and becomes what the
        // child asks for. A child of 50 that the group stretched to 80 still asks for 50.
        if (Differ(rect.Size()[axis], slot.size[axis])) {
            slot.ownSize[axis] = slot.size[axis] = rect.Size()[axis];
        }
        const bool stretches = slot.rect->AnchorMin()[axis] != slot.rect->AnchorMax()[axis];
        const float fitted = slot.fitter ? slot.fitter->FittedSize(axis) : -1;
        // A negative fitted size means that there is none. A real one wins over the anchors, and
        // keeps them from making the child flexible.
        Extent extent{fitted >= 0 ? fitted
                      : stretches ? 0
                                  : slot.ownSize[axis],
                      stretches && fitted < 0 ? 1.f : 0.f};
        if (element) {
            const float share = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
            extent.flexibility = share > 0 ? share : extent.flexibility;
        }
        _taking.push_back(&slot);
        _extents.push_back(extent);
    }
}

}  // namespace engine
