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
    void Arrange(int axis) override {
        if (_tmpText && axis == 0) {
            _tmpText->GetRectTransform().SetWidth(_tmpText->PreferredWidth());
            _tmpText->alignment = TextAlignment;
        }
    }
};
