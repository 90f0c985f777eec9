#pragma once

#include <vector>

#include "engine/text/text_block.h"

namespace engine {

/// Texts for developers, drawn over everything for one frame and needing no canvas:
/// `Service<ImmediateLabels>()`.
class ImmediateLabels {
public:
    ImmediateLabels();

    /// The box is in pixels from the top left of the screen. A longer text runs out of it to the right.
    void Add(Vec2 topLeft, Vec2 size, std::string text, float fontSize, Color color);
    size_t Count() const { return _labels.size(); }

private:
    struct Label : TextBlock {
        Rect box;
        Color color;

        void Draw(DrawList& list) const { Paint(list, box, color, true); }
    };

    std::vector<Label> _labels;
};

}  // namespace engine
