#pragma once

#include "game/core/prelude.h"

namespace engine {
class DialogueLocalization;
}

/// Keeps a flowchart's language equal to the game's.
class DialogueLanguageBridge : public Component {
public:
    Ref<DialogueLocalization> _localization;  ///< Its own object's, unless one is set.

    static void Describe(Type<DialogueLanguageBridge>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartRoutine(FollowFromNextFrame()); }

    void OnChangeLanguage(const std::string& language);

private:
    Task<> FollowFromNextFrame();
};
