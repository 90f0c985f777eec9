/*
 * Grows the leaves of the life tree and keeps their ripeness in the leaf manager's record. Start,
 * and later each return from a pause, runs LoadTimeFormSaveData, which chooses the variant,
 * credits the time away and refills `leaves`; in between, FixedUpdate adds a second of growth at a
 * time. The leaves hold the live ripeness, and RecordRipeness copies it to the record, so it has
 * to run before a save. Both ways of picking end in such a save. ShowTip remembers what it was
 * given, so that a change of language can repeat it.
 */
#include "game/home/life_tree.h"

#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/progression/life_leaf.h"
#include "game/progression/life_leaf_manager.h"
#include "game/screens/life_tree_ui_tip.h"
#include "game/screens/ui_controller.h"

namespace {

constexpr int secondsPerHour = 3600;
constexpr int firstHourOfDay = 6;
// This hour still counts as day, so night begins at 18:00.
constexpr int lastHourOfDay = 17;

}  // namespace

void LifeTree::Describe(Type<LifeTree>& type) {
    REFLECT(type, lifeTreeTemplateList, generateDuration, dayObj, nightObj, tip, leaves, waitTime, _init,
            _errorStr, DoGrowLeavesPercent, PickRipeLeaf, CheckCount);
}

LifeTreeData& LifeTree::lifeTreeData() {
    return LifeLeafManager::Instance().lifeTreeData;
}

void LifeTree::Start() {
    // Has to come first: the next call reads the height, the ripeness and the last time from this
    // record.
    LifeLeafManager::Instance().LoadCurrentData();
    LoadTimeFormSaveData();
    const Ref<UIController> hud = UIController::instance();
    const Ref<LifeTreeUITip> heightTip = hud ? hud->lifeTreeUITip : nullptr;
    if (heightTip) {
        constexpr float tipSeconds = 5;
        heightTip->ShowLifeTreeUI(true, HeightTip(), tipSeconds);
    }
    // A language chosen meanwhile is the tips' at once: the ripening message says again what it said, rather
    // than waiting for the next second.
    Localization::Changed().AddListener(this, [this, heightTip] {
        ShowTip(_shownTip.first, _shownTip.second);
        if (heightTip && heightTip->tipTextComponent) {
            heightTip->tipTextComponent->text = HeightTip();
        }
    });
    // Until now OnApplicationPause does nothing, because there is no loaded record to save or to
    // credit.
    _init = true;
}

std::string LifeTree::HeightTip() {
    return fmt::format("{}{:g}", VornicExpansion::GetTranslationText("通用UI/生命树提示6"),
                       lifeTreeData().treeHeight);
}

const LifeTreeTemplateData* LifeTree::CurrentTreeTemplateData() const {
    // Any variant that has been reached beats any that has not.
    const auto merit = [height = lifeTreeData().treeHeight](const LifeTreeTemplateData& variant) {
        const bool isReached = variant.treeHeight <= height;
        // At a tree height of 5, variants of 1, 4 and 8 score (true, 1), (true, 4) and (false,
        // -8), so 4 wins. At a height of 0 none is reached, and the negated heights make the
        // lowest variant the greatest. Of equal scores the first in the list wins.
        return std::pair(isReached, isReached ? variant.treeHeight : -variant.treeHeight);
    };
    // The result points into the list, so it must not be kept across a change to the list.
    return lifeTreeTemplateList.empty() ? nullptr
                                        : &*std::ranges::max_element(lifeTreeTemplateList, {}, merit);
}

void LifeTree::LoadTimeFormSaveData() {
    const LifeTreeTemplateData* shown = CurrentTreeTemplateData();
    if (!shown) {
        throw std::logic_error("the life tree has no variants");
    }
    for (const LifeTreeTemplateData& variant : lifeTreeTemplateList) {
        // Compares trees rather than entries, so that a tree shared by two variants is not
        // switched off by the second.
        variant.tree->object->SetActive(variant.tree == shown->tree);
    }

    LifeTreeData& record = lifeTreeData();
    const DateTime now = LifeLeafManager::ReturnRealNetTime();
    // A last time that cannot be parsed counts as now, which credits no growth.
    const double secondsAway = std::abs(now.SecondsSince(DateTime::Parse(record.LastTime()).value_or(now)));
    // At the default 24 hours a full growth takes 86400 seconds, so 21600 seconds away add 0.25 to
    // each leaf.
    const auto growth = static_cast<float>(secondsAway / SecondsToRipen(0));
    // Slots that the record lacks are added at 1, that is, ripe. Surplus entries are not cut off
    // here.
    record.leafPercent.resize(std::max<size_t>(record.leafPercent.size(), shown->maxLeafCount), 1);
    leaves.clear();
    for (int slot = 0; slot < shown->maxLeafCount; ++slot) {
        record.leafPercent[slot] = Clamp01(record.leafPercent[slot] + growth);
        // `at` throws if the variant claims more slots than its tree has points, the mismatch that
        // CheckCount looks for. Inactive leaves are searched too, as they are switched on below.
        if (auto* leaf =
                shown->tree->leavesPoints.at(slot)->GetComponentInChildren<LifeLeaf>(Inactive::Include)) {
            leaves.emplace_back(leaf);
            leaf->SetGrowPercent(record.leafPercent[slot]);
            leaf->object->SetActive(true);
        }
    }
    LifeLeafManager::Instance().SaveCurrentData(record);

    const bool isDay = now.Hour() >= firstHourOfDay && now.Hour() <= lastHourOfDay;
    dayObj->SetActive(isDay);
    nightObj->SetActive(!isDay);
    ShowWait(0);
}

void LifeTree::FixedUpdate() {
    waitTime += Time::Delta();
    // Fifty steps add up to a hair less than 1, and waiting for one more would make the day 2% longer.
    if (waitTime >= 1 - Time::step / 2) {
        waitTime = 0;
        AddLeafPercent(1);
    }
}

void LifeTree::AddLeafPercent(int seconds) {
    for (const Ref<LifeLeaf>& leaf : leaves) {
        leaf->SetGrowPercent(leaf->GrowPercent() + static_cast<float>(seconds) / SecondsToRipen(0));
    }
    // This updates the record in memory only; loading, picking and pausing are what save it.
    RecordRipeness();
    ShowWait(seconds);
}

void LifeTree::Update() {
    // A finger that lifts may just have closed the panel that it was on.
    if (Input::TouchCount() > 0 && !Input::Touches().front().IsOver()) {
        // Tested in each frame while the first finger is down, so a finger that slides onto a leaf
        // reaches it as well.
        if (const Vec2 point = Input::Touches().front().position; !UiExtension::GetFirstPickObject(point)) {
            CheckRay(point);
        }
    }
}

void LifeTree::CheckRay(Vec2 screenPoint) {
    std::vector<Collider*> hits;
    Physics::OverlapPointAll(hits, Camera::Main()->ScreenToWorldPoint(screenPoint));
    for (const Collider* hit : hits) {
        if (auto* leaf = hit->GetComponent<LifeLeaf>()) {
            Pick(*leaf);
            // One leaf at most for each call, even where several overlap under the finger.
            return;
        }
    }
}

void LifeTree::PickRipeLeaf() {
    const auto isRipe = [](const Ref<LifeLeaf>& leaf) { return leaf->GrowPercent() >= 1; };
    if (const auto ripe = std::ranges::find_if(leaves, isRipe); ripe != leaves.end()) {
        Pick(**ripe);
    }
}

void LifeTree::Pick(LifeLeaf& leaf) {
    // A running animation would make the leaf ripe again under the finger.
    _moveSequence.Complete();
    leaf.GetLeaf();
    leaf.object->SetActive(true);
    CheckNextLeaf();
}

void LifeTree::CheckNextLeaf() {
    // Without this the save would hold the ripeness from before the pick.
    RecordRipeness();
    LifeLeafManager::Instance().SaveCurrentData(lifeTreeData());
}

void LifeTree::RecordRipeness() {
    std::vector<float>& recorded = lifeTreeData().leafPercent;
    // Rebuilt from nothing, so that afterwards entry i belongs to `leaves[i]`.
    recorded.clear();
    for (const Ref<LifeLeaf>& leaf : leaves) {
        recorded.push_back(leaf->GrowPercent());
    }
}

void LifeTree::OnApplicationPause(bool paused) {
    if (!_init) {
        return;
    }
    // Ended before the save or the reload, as a running animation would go on to overwrite the
    // ripeness that is loaded.
    _moveSequence.Complete();
    if (paused) {
        LifeLeafManager::Instance().SaveCurrentData(lifeTreeData());
    } else {
        LoadTimeFormSaveData();
    }
}

void LifeTree::DoGrowLeavesPercent(float growLeaves, float animationDuration) {
    // Killed rather than completed, so that the leaves go on from their present ripeness without a
    // jump to the old goal.
    _moveSequence.Kill();
    _moveSequence = Sequence(this);
    for (const Ref<LifeLeaf>& leaf : leaves) {
        // All are inserted at time 0, so the leaves grow together and not in turn.
        _moveSequence.Insert(0, TweenProperty(this, *leaf, &LifeLeaf::GrowPercent, &LifeLeaf::SetGrowPercent,
                                              growLeaves, animationDuration));
        leaf->object->SetActive(true);
    }
    _moveSequence.OnComplete([this, growLeaves] {
        RecordRipeness();
        ShowTip(growLeaves >= 1, static_cast<int>(SecondsToRipen(growLeaves)));
    });
}

float LifeTree::SecondsToRipen(float ripeness) const {
    // Linear in what is left: at 24 hours, a ripeness of 0.75 leaves 0.25 * 24 * 3600 = 21600
    // seconds.
    return (1 - ripeness) * generateDuration * secondsPerHour;
}

// Announces ripe leaves only when none is unripe, which includes an empty list. Otherwise it
// counts down for the ripest of the unripe: with leaves at 1, 0.5 and 0.75 that is the last, at
// 21600 seconds for 24 hours, plus `addedSeconds`.
void LifeTree::ShowWait(int addedSeconds) {
    bool ready = true;
    float ripest = 0;
    for (const Ref<LifeLeaf>& leaf : leaves) {
        if (leaf->GrowPercent() < 1) {
            ready = false;
            ripest = std::max(ripest, leaf->GrowPercent());
        }
    }
    ShowTip(ready, (ripest > 0 ? static_cast<int>(SecondsToRipen(ripest)) : 0) + addedSeconds);
}

void LifeTree::ShowTip(bool ready, int totalWaitSecond) {
    // Stored before the early return, so that either form of the message can be repeated.
    _shownTip = {ready, totalWaitSecond};
    if (ready) {
        tip->text = VornicExpansion::GetTranslationText("通用UI/生命树提示4", "生命叶子已长成，请及时采摘哦");
        return;
    }
    const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
    // 3725 seconds become 01, 02 and 05: 3725 / 3600 is 1, 62 % 60 is 2, and 3725 % 60 is 5. The
    // hours do not wrap at 24.
    tip->text = UiExtension::ReplaceBracesContent(
        VornicExpansion::GetTranslationText("通用UI/生命树提示5", "距离生命叶子成熟还有{0}小时{1}分{2}秒"),
        {twoDigits(totalWaitSecond / secondsPerHour), twoDigits(totalWaitSecond / 60 % 60),
         twoDigits(totalWaitSecond % 60)});
}

// Stops at the first mismatch. `_errorStr` is written only then, so the result, not the text,
// tells whether the counts agree.
bool LifeTree::CheckCount() {
    for (const LifeTreeTemplateData& variant : lifeTreeTemplateList) {
        if (variant.maxLeafCount != std::ssize(variant.tree->leavesPoints)) {
            _errorStr = fmt::format("{}:最大数量和树模板的位置点数量对不上", variant.tree->object->name);
            return true;
        }
    }
    return false;
}
