#pragma once

#include "engine/core/color.h"
#include "engine/reflection/reflect.h"
#include "engine/text/text_layout.h"

namespace engine {

class DrawList;

/// A text and its look: what `Text` and `WorldText` share. Any field may be changed at any time.
class TextBlock : public TextStyle {
public:
    static constexpr int allCharacters = -1;

    std::string text;
    float outlineWidth = 0;  ///< In the units of `fontSize`, as is the shadow's offset.
    Color outlineColor{0.05f, 0.11f, 0.19f};
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0.45f};
    /// For typing effects: only the first so many are drawn, each in its final place. Tags do not count.
    int visibleCharacters = allCharacters;

protected:
    template <class Self>
    static void DescribeText(Type<Self>& type) {
        REFLECT(type, text, font, fontSize, bold, alignment, wrap, lineSpacing, richText, overflow,
                outlineWidth, outlineColor, shadowOffset, shadowColor, visibleCharacters);
    }

    const TextLayout& ArrangedIn(Vec2 box) const;
    /// Text that is `snapped` lies on whole pixels while it is upright, which is sharper but moves in steps.
    void Paint(DrawList& list, const Rect& box, Color color, bool snapped) const;

private:
    void PaintLayer(DrawList& list, Vec2 origin, Color color, float growth, bool snapped) const;

    mutable TextLayout _layout;
};

}  // namespace engine
