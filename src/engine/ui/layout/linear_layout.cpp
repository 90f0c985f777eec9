/*
 * Puts children end to end along the main axis, and aligns each by itself across it. Distributing
 * first settles who is flexible, then shares out the spare room, and measures again before it
 * aligns the run as a whole.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/reflection/reflect.h"

namespace engine {

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    REFLECT(type, spacing, expandWidth, expandHeight);
}

float LinearLayout::Measure(int axis, std::span<const Extent> children) const {
    float total = 0;
    float largest = 0;
    for (const Extent& child : children) {
        total += child.size + spacing;
        largest = std::max(largest, child.size);
    }
    // The loop adds one spacing too many: 20 and 30 with a spacing of 5 sum to 60, and make 55.
    return axis == _mainAxis && !children.empty() ? total - spacing : largest;
}

void LinearLayout::Distribute(int axis, float room, std::span<Extent> children) const {
    const bool expands = axis == 0 ? expandWidth : expandHeight;
    float shares = 0;
    for (Extent& child : children) {
        child.flexibility = child.flexibility > 0 ? child.flexibility : expands;
        shares += child.flexibility;
    }
    if (axis != _mainAxis) {
        for (Extent& child : children) {
            child.size = child.flexibility > 0 ? std::max(room, 0.f) : child.size;
            child.offset = Aligned(axis, room, child.size);
        }
        return;
    }
    // Negative in a shortage: with a room of 100, a request of 120 and shares of 1 and 3, the
    // children give up 5 and 15.
    const float share = shares > 0 ? (room - Measure(axis, children)) / shares : 0;
    for (Extent& child : children) {
        child.size = std::max(0.f, child.size + share * child.flexibility);
    }
    float offset = Aligned(axis, room, Measure(axis, children));
    for (Extent& child : children) {
        child.offset = offset;
        offset += child.size + spacing;
    }
}

}  // namespace engine
