#pragma once

#include "game/adverts/ad_award_type.h"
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

    void AdvertisementNextLevel() { AskForAward(AdAwardType::解锁下一关); }
    void AdvertisementLifeLeafForReborn() { AskForAward(AdAwardType::增加生命叶子重生); }
    void AdvertisementLifeLeafForStore() { AskForAward(AdAwardType::商店增加生命叶子); }
    void AdvertisementLifeLeafForTitle() { AskForAward(AdAwardType::标题增加生命叶子); }
    void AdGrowLifeLeaf() { AskForAward(AdAwardType::标题完成生命叶子生长); }
    void AdRecoverLifeLeaves() { AskForAward(AdAwardType::恢复玩家损耗的叶子); }

private:
    /// Shows an advert for it; a build that skips adverts grants it at once.
    void AskForAward(AdAwardType award) const;
};
