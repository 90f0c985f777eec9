#pragma once

#include "engine/ui/button.h"
#include "game/editor/commands/command_manager.h"

/// Greys the redo button while there is nothing to redo.
class ReCommandListenerBtn : public Component {
public:
    Ref<Button> btn;  ///< By default this object's.

    static void Describe(Type<ReCommandListenerBtn>& type) { REFLECT(type, btn); }

    void OnEnable() override {
        if (!btn) {
            btn = GetComponent<Button>();
        }
        Update();
    }
    void Update() override { btn->interactable = CommandManager::Instance().RedoCount() > 0; }
};
