#pragma once

#include "game/core/singletons.h"
#include "game/progression/life_tree_data.h"

/// The player's leaves, which leaves have been collected, and the life tree's record. Every change is saved
/// at once.
class LifeLeafManager : public SceneSingleton<LifeLeafManager> {
public:
    struct LifeLeafData {
        int leafCount = 2;
        std::vector<std::string> savedIdS;

        static void Describe(Type<LifeLeafData>& type) { REFLECT(type, leafCount, savedIdS); }
    };

    static constexpr const char* LifeLeafKey = "LifeLeafKey";
    static constexpr const char* LifeTreeKey = "lifeTreeKey";

    int lifeLeafCount = 2;
    float maxTreeHeight = 999.99f;
    float dayLimitMax = 1;  ///< How much the tree may grow in a day from replays and workshop maps.
    LifeTreeData lifeTreeData;
    LifeLeafData lifeLeafData;

    static void Describe(Type<LifeLeafManager>& type);
    void Awake() override;

    /// Negative to spend; the count never goes below 0.
    void AddLifeLeafCount(int changeCount);
    bool CheckLifeLeafHasCollected(const std::string& id) const;
    void SaveLifeLeafId(const std::string& id);

    void LifeTreeGrow(float growthHeight);
    /// Grows as far as today's allowance reaches; true where that was spent already.
    bool LifeTreeLimitGrow(float growthHeight);
    /// Gives every leaf on the tree this ripeness.
    void LifeTreeLeavesGrow(float leafPercent);

    LifeTreeData& LoadCurrentData();
    /// Stamps, bounds and saves the record, and hands the save file to the cloud.
    void SaveCurrentData(LifeTreeData& data) const;
    static LifeTreeData DefaultLifeTreeData();
    static std::string ReturnRealNetTimeStr() { return ReturnRealNetTime().ToString(); }
    static DateTime ReturnRealNetTime();

private:
    void InitTreeData();
    void InitLifeLeafID() const;
    void LoadLifeLeafData();
    void ShowCount() const;
    void SaveLeafData();
};
