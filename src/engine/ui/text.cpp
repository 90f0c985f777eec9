/*
 * Draws a text and measures the size it would like. Each measurement has a layout of its own,
 * apart from the other's.
 */
#include "engine/ui/text.h"

namespace engine {

Text::Text() {
    constexpr Color cream{1, 0.973f, 0.91f};
    color = cream;
    raycastTarget = false;
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    DescribeText(type);
    type.Property<&Text::PreferredWidth>("preferredWidth");
    type.Property<&Text::PreferredHeight>("preferredHeight");
    type.Property<&Text::CharacterCount>("characterCount");
    type.Property<&Text::ShrunkTo>("shrunkTo");
}

void Text::Draw(DrawList& list, const Rect& rect, Color tint) {
    Paint(list, rect, tint, true);
}

float Text::PreferredWidth() const {
    return Measure(_unwrapped, 0).x;
}

float Text::PreferredHeight() const {
    return Measure(_wrapped, GetRectTransform().Width()).y;
}

Vec2 Text::Measure(TextLayout& layout, float width) const {
    // A copy, so that the text keeps its own overflow setting. Spilling lets the layout exceed the
    // height of zero given below, rather than be fitted to it.
    TextStyle style = *this;
    style.overflow = TextOverflow::Spill;
    layout.Arrange(text, style, {width, 0});
    return layout.Size();
}

}  // namespace engine
