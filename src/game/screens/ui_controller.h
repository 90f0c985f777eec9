#pragma once

#include "game/core/build_config.h"
#include "game/core/singletons.h"

namespace engine {
class Text;
}

class TipsUI;

/// The heads-up display of a scene: health, leaves, title and time, and the panels that others open through
/// it. Unlike others on its base, it ends with its scene.
class UIController : public common::Singleton<UIController> {
public:
    Asset<Setting::BuildConfigSO> buildConfigSo;
    Ref<SceneObject> _panel;  ///< The pause panel.
    Ref<Transform> healthList;
    Template healthIcon;
    Ref<Text> leafCountText;
    bool hideLeafCountX = false;     ///< Shows "7" in place of "x 7".
    Ref<SceneObject> lifeLeafPanel;  ///< Opens when a drop dies with no leaf left.
    Ref<TipsUI> tipsPanel;

    static void Describe(Type<UIController>& type);
    void Awake() override;

    void UpdateHealth();
    void UpdateLeaf(int count);
    bool IsPaused() const { return _panel && _panel->IsActiveSelf(); }
    /// Gives or takes control of every drop, and resumes or pauses the level timer. Nothing in the editor's
    /// edit mode.
    void SetPlayerController(bool control);
    void PlayerFreezed();
    void PlayerUnfreezed();
};
