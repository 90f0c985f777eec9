/*
 * Keeps the leaf count, the ids of picked leaves and the growth of the life tree, and writes them
 * to one save file under two keys. Awake loads the tree, hands out ids and then reads the leaf
 * data, so that a leaf can ask in its Start whether it was picked before. Every change is saved at
 * once, but only saving the tree also uploads the file.
 */
#include "game/progression/life_leaf_manager.h"

#include "engine/scene/scenes.h"
#include "engine/storage/save_file.h"
#include "game/core/lists.h"
#include "game/core/message_event_center.h"
#include "game/core/net_time.h"
#include "game/core/save_data_constance.h"
#include "game/progression/life_leaf.h"
#include "game/screens/ui_controller.h"
#include "services/cloud_save.h"

namespace {

constexpr const char* saveFile = SaveDataConstance::SaveDataFileName;
constexpr size_t mostTreeLeaves = 10;
constexpr float secondsOfRipening = 0.5f;

/// Ids go by distance from the origin, so that they are the same at every visit.
void GiveIds(std::vector<LeafBearer*> bearers, std::string_view separator) {
    // The sort is stable, so bearers at equal distance keep the order in which they were found.
    // The id holds the rank: in a scene named "Cave" the nearest leaf is "Cave__0". Placing a new
    // leaf closer to the origin shifts the ids of those behind it, and saved ids then point to
    // other leaves.
    std::ranges::stable_sort(bearers, {}, &LeafBearer::IdSortingValue);
    for (size_t rank = 0; rank < bearers.size(); ++rank) {
        bearers[rank]->lifeLeafId = fmt::format("{}{}{}", Scenes::ActiveName(), separator, rank);
    }
}

}  // namespace

void LifeLeafManager::Describe(Type<LifeLeafManager>& type) {
    REFLECT(type, lifeLeafCount, maxTreeHeight, dayLimitMax, lifeTreeData, lifeLeafData, AddLifeLeafCount,
            CheckLifeLeafHasCollected, SaveLifeLeafId, LifeTreeGrow, LifeTreeLimitGrow, LifeTreeLeavesGrow,
            LoadCurrentData, SaveCurrentData, DefaultLifeTreeData, ReturnRealNetTimeStr);
}

void LifeLeafManager::Awake() {
    if (CheckInstance()) {
        InitTreeData();
        InitLifeLeafID();
        LoadLifeLeafData();
    }
}

void LifeLeafManager::InitTreeData() {
    // The level manager may have created the file already; a new tree's clock has to start all the same.
    const bool isNew = !SaveFile::KeyExists(LifeTreeKey, saveFile);
    LoadCurrentData();
    // Until a tree is saved, LoadCurrentData makes a fresh one with the present time on each call.
    if (isNew) {
        SaveCurrentData(lifeTreeData);
    }
}

void LifeLeafManager::InitLifeLeafID() const {
    std::vector<LeafBearer*> leaves;
    std::vector<LeafBearer*> trees;
    for (const SceneObject* tagged : FindAllWithTag("LifeLeaf")) {
        // LifeLeaf is asked for first because it is a LeafBearer too and would otherwise be taken
        // for a tree. The two separators keep leaf 0 and tree 0 of a scene apart.
        if (auto* leaf = tagged->GetComponent<LifeLeaf>()) {
            leaves.push_back(leaf);
        } else if (auto* tree = tagged->GetComponent<LeafBearer>()) {
            trees.push_back(tree);
        }
    }
    GiveIds(leaves, "__");
    GiveIds(trees, "_");
}

void LifeLeafManager::LoadLifeLeafData() {
    // Without saved data the count set on the component is the starting stock.
    lifeLeafData = SaveFile::Load(LifeLeafKey, saveFile, LifeLeafData{lifeLeafCount});
    lifeLeafCount = std::max(lifeLeafData.leafCount, 0);
    ShowCount();
}

void LifeLeafManager::AddLifeLeafCount(int changeCount) {
    // Adding as double keeps the sum from overflowing int. Taking 5 from 3 leaves 0, not -2.
    lifeLeafCount = std::max(RoundToInt(static_cast<double>(lifeLeafCount) + changeCount), 0);
    ShowCount();
    SaveLeafData();
}

bool LifeLeafManager::CheckLifeLeafHasCollected(const std::string& id) const {
    return std::ranges::count(lifeLeafData.savedIdS, id) > 0;
}

void LifeLeafManager::SaveLifeLeafId(const std::string& id) {
    // A leaf that was placed after the scene began, as in a workshop map, has no id, and is not remembered.
    if (!id.empty()) {
        AddOnce(lifeLeafData.savedIdS, id);
    }
    SaveLeafData();
}

void LifeLeafManager::ShowCount() const {
    if (const Ref<UIController> hud = UIController::instance()) {
        hud->UpdateLeaf(lifeLeafCount);
    }
    // Sent even when there is no HUD to update.
    MessageEventCenter::Broadcast(MessageType::OnChangeLifeLeavesCount, lifeLeafCount);
}

void LifeLeafManager::SaveLeafData() {
    lifeLeafData.leafCount = lifeLeafCount;
    SaveFile::Save(LifeLeafKey, lifeLeafData, saveFile);
}

void LifeLeafManager::LifeTreeGrow(float growthHeight) {
    lifeTreeData.treeHeight += growthHeight;
    SaveCurrentData(lifeTreeData);
}

// Grows the tree within the day's allowance and returns true if nothing was left of it. With
// dayLimitMax 5 and 4 used, a growth of 3 adds only 1 and returns false; the next call adds
// nothing and returns true.
bool LifeLeafManager::LifeTreeLimitGrow(float growthHeight) {
    const float before = lifeTreeData.limitHeight;
    const float after = std::clamp(before + growthHeight, 0.f, dayLimitMax);
    const bool wasSpent = Approximately(before, after);
    if (!wasSpent) {
        lifeTreeData.limitHeight = after;
        lifeTreeData.treeHeight += std::abs(after - before);
    }
    SaveCurrentData(lifeTreeData);
    return wasSpent;
}

void LifeLeafManager::LifeTreeLeavesGrow(float leafPercent) {
    // Sets the leaves the tree already has and adds none.
    std::ranges::fill(lifeTreeData.leafPercent, leafPercent);
    SaveCurrentData(lifeTreeData);
    if (auto* screen = FindFirst<LifeTree>()) {
        screen->DoGrowLeavesPercent(leafPercent, secondsOfRipening);
    }
}

// Returns the manager's own data, not a copy; loading again overwrites changes that were not
// saved.
LifeTreeData& LifeLeafManager::LoadCurrentData() {
    lifeTreeData = SaveFile::KeyExists(LifeTreeKey, saveFile)
                       ? SaveFile::Load<LifeTreeData>(LifeTreeKey, saveFile)
                       : DefaultLifeTreeData();
    return lifeTreeData;
}

// Also alters the data passed in: it stamps the time and brings the height into range, rounded to
// hundredths. 12.3456 becomes 12.35, and a single growth of less than 0.005 is lost.
void LifeLeafManager::SaveCurrentData(LifeTreeData& data) const {
    data.SetLastTime(ReturnRealNetTimeStr());
    data.treeHeight =
        static_cast<float>(RoundToInt(std::clamp(data.treeHeight, 0.f, maxTreeHeight) * 100.0)) / 100;
    // Too many leaves are only logged; the data is saved all the same.
    if (data.leafPercent.size() > mostTreeLeaves) {
        Log::Error("出错了");
    }
    Log::Info("保存生命树数据：{}", data.LastTime());
    SaveFile::Save(LifeTreeKey, data, saveFile);
    services::CloudSave::Upload(saveFile);
}

LifeTreeData LifeLeafManager::DefaultLifeTreeData() {
    LifeTreeData data;
    // A new tree starts with three ripe leaves.
    data.leafPercent = {1, 1, 1};
    data.SetLastTime(ReturnRealNetTimeStr());
    return data;
}

DateTime LifeLeafManager::ReturnRealNetTime() {
    return NetTime::Time();
}
