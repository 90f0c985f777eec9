#pragma once

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/core/prelude.h"

/// A row of dots from its object to another, which shows a platform's path.
class DottedLine : public Renderer {
public:
    Ref<Transform> end;
    Sprite dot;
    Color color;
    float dotSize = 0.16f;
    float spacing = 0.45f;

    static void Describe(Type<DottedLine>& type);
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;
};
