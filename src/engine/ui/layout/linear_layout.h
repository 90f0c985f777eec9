#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// What rows and columns share.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Makes every child flexible on that axis, as a `LayoutElement` makes one.
    bool expandWidth = false;
    bool expandHeight = false;

    static void Describe(Type<LinearLayout>& type);

protected:
    explicit LinearLayout(int mainAxis) : _mainAxis(mainAxis) {}

private:
    float Measure(int axis, std::span<const Extent> children) const override;
    void Distribute(int axis, float room, std::span<Extent> children) const override;

    int _mainAxis;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

}  // namespace engine
