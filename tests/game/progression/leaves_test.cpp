/*
 * Checks that leaves and the height of the life tree are stored within their bounds. Changes go
 * through the one manager and are then read back, after a restart, a newly opened scene or a fresh
 * load of the data.
 */
#include "game/progression/life_leaf.h"
#include "game/progression/life_leaf_manager.h"
#include "support/sandbox.h"

namespace {

class Leaves : public Sandbox {
protected:
    static LifeLeafManager& Manager() { return LifeLeafManager::Instance(); }
};

TEST_F(Leaves, ALevelLeafIsPickedOnceAndForAll) {
    Open("two_leaves");
    // A leaf's id is the scene's name and a running number, and picking is remembered by it.
    // Moving leaves around in a scene could therefore change which one counts as taken.
    Drive(R"(expect Near:LifeLeaf.lifeLeafId == "two_leaves__0"
             expect Far:LifeLeaf.lifeLeafId == "two_leaves__1"
             key down D
             until LifeLeafManager.lifeLeafCount == 3 3
             key up D)");
    Restart();
    Open("two_leaves");
    EXPECT_EQ(Manager().lifeLeafCount, 3);
    EXPECT_FALSE(FindObject("Near"));
    EXPECT_TRUE(FindObject("Far"));
}

TEST_F(Leaves, TheCountStopsAtZero) {
    Manager().AddLifeLeafCount(-5);
    Open("sandbox");
    EXPECT_EQ(Manager().lifeLeafCount, 0);
}

TEST_F(Leaves, LimitedGrowthIsClippedToTheDaysAllowance) {
    // The allowance is 1 a day. After 0.9, the next 0.2 is cut to 0.1, and the third call finds
    // nothing left, which is what true reports. The tree goes from 1 to 2.
    EXPECT_FALSE(Manager().LifeTreeLimitGrow(0.9f));
    EXPECT_FALSE(Manager().LifeTreeLimitGrow(0.2f));
    EXPECT_TRUE(Manager().LifeTreeLimitGrow(0.2f));
    EXPECT_FLOAT_EQ(Manager().LoadCurrentData().treeHeight, 2);

    // The allowance is renewed by the new day's first save, after that call's growth was measured.
    Drive("clock +86400");
    EXPECT_TRUE(Manager().LifeTreeLimitGrow(0.2f));
    EXPECT_FALSE(Manager().LifeTreeLimitGrow(0.2f));
}

TEST_F(Leaves, TheHeightIsSavedBoundedAndRounded) {
    for (const auto& [height, saved] : {std::pair{2.125f, 2.12f}, {2000.f, 999.99f}, {-1.f, 0.f}}) {
        Manager().lifeTreeData.treeHeight = height;
        // Growing by nothing still applies the bounds and saves.
        Manager().LifeTreeGrow(0);
        EXPECT_FLOAT_EQ(Manager().LoadCurrentData().treeHeight, saved);
    }
}

}  // namespace
