#include "engine/ui/layout/grid_layout.h"

#include "engine/reflection/reflect.h"

namespace engine {

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    REFLECT(type, cellSize, spacing, columns);
}

int GridLayout::ColumnCount() const {
    if (columns > 0) {
        return columns;
    }
    constexpr float rounding = 0.01f;
    const float room = padding.Inset(GetRectTransform().LocalRect()).Size().x + spacing.x + rounding;
    return std::max(1, static_cast<int>(room / std::max(1.f, cellSize.x + spacing.x)));
}

// Every column counts even while it is empty, so that cells stay where they are as more arrive.
float GridLayout::Measure(int axis, std::span<const Extent> children) const {
    const int across = ColumnCount();
    const int cells = axis == 0 ? across : (static_cast<int>(children.size()) + across - 1) / across;
    return std::max(0.f, cells * (cellSize[axis] + spacing[axis]) - spacing[axis]);
}

void GridLayout::Distribute(int axis, float room, std::span<Extent> children) const {
    const int across = ColumnCount();
    const float first = Aligned(axis, room, Measure(axis, children));
    for (int index = 0; Extent & child : children) {
        child.size = cellSize[axis];
        child.offset =
            first + (axis == 0 ? index % across : index / across) * (cellSize[axis] + spacing[axis]);
        ++index;
    }
}

}  // namespace engine
