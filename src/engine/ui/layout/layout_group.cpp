#include "engine/ui/layout/layout_group.h"

#include <map>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

namespace {
/// Differences below this, in reference pixels, are rounding.
constexpr float tolerance = 0.02f;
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
    if (auto* fitter = GetComponent<ContentSizeFitter>()) {
        fitter->Arrange(axis);
    }
    Gather(axis);
    const Rect area = padding.Inset(GetRectTransform().LocalRect());
    Distribute(axis, area.Size()[axis], _extents);
    for (size_t index = 0; index < _taking.size(); ++index) {
        Slot& slot = *_taking[index];
        const Extent& extent = _extents[index];
        const float start = axis == 0 ? area.min.x + extent.offset : area.max.y - extent.offset - extent.size;
        if (start != slot.givenStart[axis] || extent.size != slot.givenSize[axis]) {
            slot.rect->Place(axis, start, extent.size);
            slot.givenStart[axis] = start;
            slot.givenSize[axis] = extent.size;
        }
    }
}

float LayoutGroup::Aligned(int axis, float room, float size) const {
    const Vec2 fraction = FractionOf(alignment);
    return (room - size) * (axis == 0 ? fraction.x : 1 - fraction.y);
}

void LayoutGroup::UpdateSlots() {
    const std::span<Transform* const> children = transform->Children();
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
        if (std::exchange(slot.componentCount, child.Components().size()) != child.Components().size()) {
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
            slot.givenStart = Vec2(infinity);
            continue;
        }
        const float size = slot.rect->Size()[axis];
        if (std::abs(size - slot.givenSize[axis]) > tolerance) {
            slot.ownSize[axis] = slot.givenSize[axis] = size;
            slot.givenStart[axis] = infinity;
        }
        const float fitted = slot.fitter ? slot.fitter->FittedSize(axis) : -1;
        const float flexibility = !element ? 0 : axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        _taking.push_back(&slot);
        _extents.push_back({fitted >= 0 ? fitted : slot.ownSize[axis], flexibility});
    }
}

}  // namespace engine
