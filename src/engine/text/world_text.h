#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

/// A text in a level, such as the number on a device. A `fontSize` of 100 is one world unit.
class WorldText : public Renderer, public TextBlock {
public:
    Color color;
    /// The box around the object, in world units. A side of zero sets no limit, and aligns to the object.
    Vec2 size{0};

    static void Describe(Type<WorldText>& type);
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    Rect Box() const;
};

}  // namespace engine
