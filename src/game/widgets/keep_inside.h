#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/prelude.h"

/// Moves its rectangle sideways, no further than it must, so that it lies within another's: a tip over the
/// first or the last entry of a row stays clear of the panels beside the row.
class KeepInside : public UIComponent {
public:
    int levelsUp = 1;  ///< Whose rectangle to keep within: that of the object so many levels above this one.

    static void Describe(Type<KeepInside>& type) { REFLECT(type, levelsUp); }
    void Awake() override { _place = GetRectTransform().AnchoredPosition(); }
    void OnEnable() override;
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    Vec2 _place{0};  ///< Where it stands when it fits.
};
