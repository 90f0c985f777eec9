#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/prelude.h"

/// Keeps a box at the top of the screen, and moves it to the bottom while a drop is up there.
class DodgeDrops : public UIComponent {
public:
    float topGap = 112;  ///< Reference pixels from the screen's edges.
    float bottomGap = 100;

    static void Describe(Type<DodgeDrops>& type);
    void LateUpdate() override;

private:
    /// Whether a drop is within `reach` world units of the box.
    bool IsCrowded(float reach) const;
    void PlaceAt(bool top);
};
