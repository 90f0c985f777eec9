#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Puts its children in cells of one size, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< Zero: as many as fit.

    static void Describe(Type<GridLayout>& type);

private:
    float Measure(int axis, std::span<const Extent> children) const override;
    void Distribute(int axis, float room, std::span<Extent> children) const override;
    int ColumnCount() const;
};

}  // namespace engine
