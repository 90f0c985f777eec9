/*
 * Follows damage, death and rebirth, for one drop and for two. A death is paid for with a leaf at
 * the moment of rebirth, about a second later, and without leaves the drop stays among diePlayers
 * until something revives or removes it. The tests share the timing of these steps, so most waits
 * sit just before or just after a change.
 */
#include "engine/storage/preferences.h"
#include "game/progression/life_leaf_manager.h"
#include "game/screens/ui_controller.h"
#include "support/sandbox.h"

namespace {

class Health : public Sandbox {
protected:
    PlayerFSM& JoinSecondDrop() {
        // The pad has to be connected, and seen for a frame, before the players are set up: a
        // second player needs a device of its own.
        Drive("pad 0 connect\nframes 1");
        Preferences::SetInt("PlayerNumber", 2);
        LevelManager::Instance().SetPlayersByNumber();
        Wait(0.5);
        return *LevelManager::Instance().playerFsms.at(1);
    }
};

TEST_F(Health, HitsInTheCoolDownAreFreeAndAFatalOneCostsALeaf) {
    // The second hit comes 1 s after the first and is ignored; the third, at 2.1 s, is fatal. At
    // 0.9 s after it both leaves are still there, and at 1.1 s one is spent and the drop is back
    // at the start, without control for up to a second more.
    Drive(R"(
        key down D
        wait 0.5
        key up D
        call PlayerFSM.PlayerDamage 1
        wait 1
        call PlayerFSM.PlayerDamage 1
        expect PlayerFSM.parameter.health == 1
        expect PlayerFSM.scale.y ~ 1
        wait 1.1
        call PlayerFSM.PlayerDamage 1
        wait 0.9
        expect PlayerFSM.parameter.health == 0
        expect LifeLeafManager.lifeLeafCount == 2
        wait 0.2
        expect PlayerFSM.parameter.health == 2
        expect LifeLeafManager.lifeLeafCount == 1
        expect PlayerFSM.position.x ~ 0
        expect PlayerFSM.canControl == false
        wait 1
        expect PlayerFSM.canControl == true)");
}

TEST_F(Health, CausesThatOverlapAreOneDeath) {
    LifeLeafManager::Instance().AddLifeLeafCount(5);
    Drop().PlayerDamage(2);
    Wait(0.5);
    // The drop is already dying here, so of the 2 + 5 leaves one goes, not two.
    Drop().PlayerDied();
    Wait(2);
    EXPECT_EQ(Leaves(), 6) << "a fatal hit, then a deadly touch";

    // Both boxes lie in the same place, so they are touched in the same step.
    for (int i = 0; i < 2; ++i) {
        Build(R"({"tag": "Dead", "position": [4, 1], "BoxCollider": {"size": [1, 2]}})");
    }
    // The key is let go at the death, or the reborn drop would run into the boxes again.
    Drive("key down D\nuntil LevelManager.diedCount > 1 2\nkey up D\nwait 2");
    EXPECT_EQ(Leaves(), 5) << "two deadly things in one step";
}

TEST_F(Health, WithoutLeavesTheDropWaitsBehindThePanel) {
    LifeLeafManager::Instance().AddLifeLeafCount(-2);
    Drop().PlayerDied();
    // Control handed out in general must not reach a drop that is still dead.
    UIController::instance()->SetPlayerController(true);
    Wait(2);
    EXPECT_TRUE(UIController::instance()->lifeLeafPanel->IsActive());
    EXPECT_FALSE(Drop().canControl);

    LifeLeafManager::Instance().AddLifeLeafCount(3);
    // This rebirth is free: the three leaves just added are all still there afterwards.
    Drop().TryRebornByAd();
    Wait(1.1);
    EXPECT_TRUE(Drop().canControl);
    EXPECT_EQ(Leaves(), 3);
    EXPECT_THAT(LevelManager::Instance().diePlayers, testing::IsEmpty());
}

TEST_F(Health, ABubbleFollowsItsOwnDropAndWaitsOutAPause) {
    PlayerFSM& second = JoinSecondDrop();
    second.transform->SetPosition(Vec2(-8, 0.61f));
    second.StartInvincible(2);
    Wait(0.3);
    EXPECT_NEAR(FindObject("Bubble")->transform->Position().x, -8, 0.1);

    LevelManager::Instance().TimePause(true);
    // The protection has used 0.3 s of its 2 s. If the 3 s of pause counted, the next hit would
    // hurt; as they do not, it ends during the 1.8 s below.
    Wait(3);
    LevelManager::Instance().TimePause(false);
    second.PlayerDamage(1);
    EXPECT_EQ(second.parameter.health, 2);
    Wait(1.8);
    second.PlayerDamage(1);
    EXPECT_EQ(second.parameter.health, 1);
}

TEST_F(Health, ASecondPlayerHasItsOwnDeviceAndSkinAndIsRebornAboveTheFirst) {
    Preferences::SetInt("PlayerNumber", 2);
    LevelManager& level = LevelManager::Instance();
    // No pad is connected yet, so the second player is refused with a message that input devices
    // are lacking.
    level.SetPlayersByNumber();
    EXPECT_TRUE(Logged("输入设备不足"));

    PlayerFSM& second = JoinSecondDrop();
    EXPECT_NE(level.PlayerFsmSkinDic.at(second), "Default");
    const float firstX = Drop().GetPlayerPos().x;
    Drive("pad 0 down Left\nwait 1");
    EXPECT_LT(second.GetPlayerPos().x, -8);
    EXPECT_NEAR(Drop().GetPlayerPos().x, firstX, 0.01);

    second.PlayerDied();
    // Rebirth beside a living partner is immediate, one unit above it, with no wait in between.
    EXPECT_THAT(second.GetPlayerPos(), IsNear(Drop().GetPlayerPos() + Vec3(0, 1, 0), 1e-4));

    // The count stops at zero, so the next death leaves the second player waiting in diePlayers,
    // and removing that player must clear the entry.
    LifeLeafManager::Instance().AddLifeLeafCount(-9);
    second.PlayerDied();
    level.DeltePlayers(1);
    Frames(1);
    EXPECT_THAT(level.diePlayers, testing::IsEmpty());
}

}  // namespace
