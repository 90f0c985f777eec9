#pragma once

#include "engine/animation/tween.h"
#include "game/home/life_tree_template.h"

namespace engine {
class Text;
}

class LifeLeaf;

/// Shows the player's tree. Its leaves ripen by the network clock, also while the game is closed, and a touch
/// picks a ripe one.
class LifeTree : public Component {
public:
    struct LifeTreeData;

    std::vector<LifeTreeTemplateData> lifeTreeTemplateList;  ///< At least one.
    float generateDuration = 24;                             ///< The hours that a leaf needs to ripen.
    Ref<SceneObject> dayObj;
    Ref<SceneObject> nightObj;
    Ref<Text> tip;
    std::vector<Ref<LifeLeaf>> leaves;  ///< Those of the tree that is shown, in slot order.

    static void Describe(Type<LifeTree>& type);
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    /// The tallest variant that the tree has grown into, or else the lowest; null without variants.
    const LifeTreeTemplateData* CurrentTreeTemplateData() const;
    /// Animates every leaf to this ripeness.
    void DoGrowLeavesPercent(float growLeaves, float animationDuration);
    /// Picks the first ripe leaf, for those who play without a pointer.
    void PickRipeLeaf();
    /// For authors: true, with `_errorStr` set, where a variant's count is not that of its tree's points.
    bool CheckCount();

private:
    /// The leaf manager's record.
    static LifeTreeData& lifeTreeData();
    /// The height, as the HUD's tip gives it.
    static std::string HeightTip();

    void LoadTimeFormSaveData();
    void AddLeafPercent(int seconds);
    void CheckRay(Vec2 screenPoint);
    void Pick(LifeLeaf& leaf);
    void CheckNextLeaf();
    void RecordRipeness();
    float SecondsToRipen(float ripeness) const;
    void ShowWait(int addedSeconds);
    void ShowTip(bool ready, int totalWaitSecond);

    float waitTime = 0;
    bool _init = false;
    std::pair<bool, int> _shownTip{true, 0};  ///< What the ripening message says, for another language.
    Sequence _moveSequence;
    std::string _errorStr;
};
