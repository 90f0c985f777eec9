#pragma once

#include "engine/animation/tween.h"
#include "game/adverts/ad_award_type.h"
#include "game/core/build_config.h"
#include "game/core/singletons.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

class CommonLifeLeafPanel;
class LifeTreeUITip;
class TipsUI;
class TreeGrowUp;

/// The heads-up display of a scene: health, leaves, title and time, and the panels that others open through
/// it. A scene gives it only the parts that it needs. Unlike others on its base, it ends with its scene.
class UIController : public common::Singleton<UIController> {
public:
    Asset<Setting::BuildConfigSO> buildConfigSo;
    Ref<SceneObject> _panel;  ///< The pause panel.
    Ref<Text> unlockTimeText;
    Ref<Transform> healthList;
    Template healthIcon;
    Ref<Text> leafCountText;
    bool hideLeafCountX = false;  ///< Shows "7" in place of "x 7".
    Ref<SceneObject> nextAdButton;
    Ref<SceneObject> nextButton;  ///< The way on that the goal shows, with all that surrounds it.
    Ref<SceneObject> IosLeaderButton;
    Ref<SceneObject> lifeLeafPanel;  ///< Opens when a drop dies with no leaf left.
    Ref<TipsUI> tipsPanel;
    Ref<LifeTreeUITip> lifeTreeUITip;
    Ref<Text> levelText;
    Ref<Text> levelTime;
    Ref<Button> switchPlayerButton;  ///< Applies the number in `playerNumber`.
    Ref<InputField> playerNumber;
    Ref<CommonLifeLeafPanel> commonLifeLeafPanel;
    Ref<SceneObject> clearBtn;  ///< For developers; hidden at creation.
    Ref<Transform> playerCompassParent;
    Ref<Transform> compassParent;
    Template playerTemplate;  ///< The compasses for a drop, a growing tree and a goal.
    Template saveTemplate;
    Template endTemplate;

    static void Describe(Type<UIController>& type);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    void UpdateHealth();
    void UpdateLeaf(int count);
    bool IsPaused() const { return _panel && _panel->IsActiveSelf(); }
    bool IsLevelOver() const { return nextButton && nextButton->IsActiveSelf(); }
    /// Opens or closes the pause panel at the next physics step; not behind the leaf panel or the level's
    /// end.
    void TogglePause();
    /// Gives or takes control of every drop, and resumes or pauses the level timer. Nothing in the editor's
    /// edit mode.
    void SetPlayerController(bool control);
    void PlayerFreezed();
    void PlayerUnfreezed();
    /// The action runs when the panel is closed.
    void ShowCommonLifeLeafPanel(std::function<void()> clickAction);
    void OfferLeaves() { ShowCommonLifeLeafPanel({}); }
    /// Swaps the advert's way on for the plain one.
    void ShowLevelEnd();
    /// Points at the growing trees and the goals for this many seconds of the level timer.
    void ShowCompass(float duration);
    void HideCompass();

    void NextLevel();
    void RestartLevel();
    void OnClickHomeButton();
    void TestPlayerNumber(int number);
    /// Moves the first drop to the goal.
    void ClearLevel();

    void AdvertisementNextLevel() { AskForAward(AdAwardType::解锁下一关); }
    void AdvertisementLifeLeafForReborn() { AskForAward(AdAwardType::增加生命叶子重生); }
    void AdvertisementLifeLeafForStore() { AskForAward(AdAwardType::商店增加生命叶子); }
    void AdvertisementLifeLeafForTitle() { AskForAward(AdAwardType::标题增加生命叶子); }
    void AdGrowLifeLeaf() { AskForAward(AdAwardType::标题完成生命叶子生长); }
    void AdRecoverLifeLeaves() { AskForAward(AdAwardType::恢复玩家损耗的叶子); }

private:
    /// Shows an advert for it; a build that skips adverts grants it at once.
    void AskForAward(AdAwardType award) const;
    void ShowTitle();
    void UpdateTime();
    void CheckPlayerCount();
    void ShowPlayerCompass();
    void ApplyPlayerNumber();
    void OnLevelTimeChange(bool running);

    bool isPanelShowChange = false;
    bool isPressed = false;
    std::vector<Ref<TreeGrowUp>> _treeGrowUps;
    Tween _hideCompassTween;
    int _playerCompassCount = 0;
};
