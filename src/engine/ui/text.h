#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A text in its object's rectangle: `label->text = "…"`. It is cream, centred, wrapped and shrunk to fit,
/// and lets pointers through, unless told otherwise. `TextBlock` and `TextStyle` list its fields.
class Text : public Graphic, public TextBlock, public ILayoutElement {
public:
    Text();
    static void Describe(Type<Text>& type);
    void Draw(DrawList& list, const Rect& rect, Color tint) override;
    float PreferredSize(int axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

    /// At full size, without wrapping.
    float PreferredWidth() const;
    /// At full size and the present width.
    float PreferredHeight() const;
    /// How many characters there are to show, without the tags.
    int CharacterCount() const { return static_cast<int>(Layout().Glyphs().size()); }
    /// As it is drawn now.
    const TextLayout& Layout() const { return ArrangedIn(GetRectTransform().Size()); }

private:
    Vec2 Measure(TextLayout& layout, float width) const;
    float ShrunkTo() const { return Layout().Scale(); }

    mutable TextLayout _unwrapped;
    mutable TextLayout _wrapped;
};

}  // namespace engine
