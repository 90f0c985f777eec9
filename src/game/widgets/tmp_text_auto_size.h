#pragma once

#include "engine/ui/text.h"
#include "game/core/prelude.h"

/// Keeps a text's box as wide as its words.
class TmpTextAutoSize : public Component, public ILayoutController {
public:
    Alignment TextAlignment = Alignment::Left;
    Ref<Text> _tmpText;  ///< Its own, unless one is set.

    static void Describe(Type<TmpTextAutoSize>& type) { REFLECT(type, TextAlignment, _tmpText); }
    void Awake() override {
        if (!_tmpText) {
            _tmpText = GetComponent<Text>();
        }
    }
    /// Before the layout as well, which arranges a group before what it holds: the group then places the text
    /// by the width of the words that this frame shows.
    void LateUpdate() override { Fit(); }
    void Arrange(int axis) override {
        if (axis == 0) {
            Fit();
        }
    }

private:
    void Fit() {
        if (_tmpText) {
            _tmpText->GetRectTransform().SetWidth(_tmpText->PreferredWidth());
            _tmpText->alignment = TextAlignment;
        }
    }
};
