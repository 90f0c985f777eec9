/*
 * Plays short scenes with platforms, boxes, mushrooms, hazards, checkpoints and clones, mostly as
 * Drive scripts that press keys, set fields and check the outcome. In a script, until waits for a
 * condition up to a limit in seconds, while expect checks it at once. State carries over from step
 * to step and, within a test, from one Drive call to the next, so a key that is down stays down
 * until it is released.
 */
#include "engine/physics/body.h"
#include "game/devices/mushroom/switch_mushroom_v2.h"
#include "game/devices/obstacle/box.h"
#include "game/devices/platform/move_object_control.h"
#include "support/sandbox.h"

namespace {

class Props : public Sandbox {
protected:
    static SceneObject& Place(std::string_view json) { return InstantiateData(Value::Parse(json), "test"); }
};

TEST_F(Props, RidersKeepTheirPlaceOnPlatforms) {
    for (const char* kind : {"MovingPlatform", "GlassPlatform"}) {
        for (const Vec2& path : {Vec2(5, 0), Vec2(0, 4), Vec2(4, 3)}) {
            for (const StateType form : {Water, Ice}) {
                SCOPED_TRACE(fmt::format("{} {} {} {}", kind, path.x, path.y, EnumName(form)));
                PlayerFSM& drop = FreshDrop(form);
                auto& slab = *Spawn(kind, {0, 3}).GetComponentInChildren<MoveObjectControl>();
                // The slab stands still while the drop and the box land on it and settle, so that
                // only the ride is measured.
                slab.SetEnabled(false);
                slab.EndPoint->SetLocalPosition(path);
                drop.transform->SetPosition(Vec2(-1, 4));
                const Transform& box = *Spawn("Box", {1, 4.15f}).transform;
                Wait(0.5);
                slab.SetEnabled(true);
                Vec2 worst(0);
                // 150 samples of 0.05 seconds cover 7.5 seconds of the ride.
                for (int sample = 0; sample < 150; ++sample) {
                    Wait(0.05);
                    const Vec2 at = slab.transform->Position();
                    // At rest the drop sits 1 to the left of the slab's middle and 0.96 above it,
                    // and the box 1 to the right and 1.11 above. The largest error on each axis is
                    // kept, so a short slip counts as much as a lasting one.
                    worst = glm::max(worst, glm::abs(Vec2(drop.GetPlayerPos()) - at - Vec2(-1, 0.96f)));
                    worst = glm::max(worst, glm::abs(Vec2(box.Position()) - at - Vec2(1, 1.11f)));
                }
                EXPECT_LT(worst.x, 0.2f);
                EXPECT_LT(worst.y, 0.04f);
            }
        }
    }
}

TEST_F(Props, APlatformPausesAtItsEndsOrStaysThere) {
    // After reaching its end the platform is still there 0.8 seconds later, and then it turns
    // back. In the second part the MoveObjectControl component goes away on arrival, so its count
    // of 0 is the sign that the slab has stopped for good.
    Drive(R"(spawn MovingPlatform 0 5
             set MoveObjectControl.isMoveDelay true
             until Slab:Transform.position.x > 5.9 3.2
             wait 0.8
             expect Slab:Transform.position.x > 5.9
             until Slab:Transform.position.x < 5 1
             set MoveObjectControl.isMoveDelay false
             set MoveObjectControl.isStayAtEndPoint true
             until MoveObjectControl.count == 0 5
             expect Slab:Transform.position.x > 5.9)");
}

TEST_F(Props, WaterJumpsThroughAOneWayPlatformAndSwellsIt) {
    // The slab is above the drop, which has to pass through it from below and come to rest on top,
    // above 2.7. Its landing leaves the slab at about 1.2 times its width.
    Drive(R"(spawn OneWayPlatform 0 2
             key press Space
             wait 1.5
             expect PlayerFSM.position.y > 2.7
             expect Slab:Transform.scale.x ~ 1.2)");
}

TEST_F(Props, OnlyIcePushesABoxAndOnlyABuriedBoxGoesHome) {
    // As water the drop walks against the box for a second without moving it. D stays down, so the
    // push begins as soon as J makes ice. The box may end up far from home and stays there, and
    // only being set below the ground at y = -3 sends it back to x = 2.
    Drive(R"(spawn Box 2 0.76
             key down D
             wait 1
             expect Box.position.x ~ 2
             key press J
             until Box.position.x > 12 4
             key up D
             set Box.position [20, -3, 0]
             wait 0.1
             expect Box.position.x ~ 2)");
}

TEST_F(Props, OnlyFastIceShattersABlock) {
    // The same run breaks the block at a threshold of 8 but not at 12, so the ice arrives at a
    // speed between the two. Water runs as well and breaks nothing.
    for (const auto& [form, threshold, breaks] :
         {std::tuple{Ice, 8, true}, {Ice, 12, false}, {Water, 8, false}}) {
        FreshDrop(form);
        // A broken block leaves 12 pieces with a VanishDelay, and all of them are gone 1.2 seconds
        // later.
        Drive(fmt::format(
            "spawn BreakableBlock 6 1\nset ExplodeOnCollision.MinVelocity {}\nkey down D\nwait 0.8\n"
            "key up D\nexpect VanishDelay.count == {}\nwait 1.2\nexpect VanishDelay.count == 0",
            threshold, breaks ? 12 : 0));
        EXPECT_EQ(!FindObject("BreakableBlock"), breaks);
    }
}

TEST_F(Props, ASpringThrowsIceAndBoxesButNotWater) {
    // The same fall from y = 3 is made twice: water stays below 1.7, ice is thrown above 5.5. The
    // box falls from only 2 and still has to pass 6.
    Drive(R"(spawn SpringMushroom 0 0
             set PlayerFSM.position [0, 3, 0]
             wait 1
             expect PlayerFSM.position.y < 1.7
             key press J
             set PlayerFSM.position [0, 3, 0]
             until PlayerFSM.position.y > 5.5 1
             spawn SpringMushroom 9 0
             spawn Box 9 2
             until Box.position.y > 6 1.5)");
}

TEST_F(Props, OneTouchOfIceMovesAndTurnsAPlatformForGood) {
    Place(R"({ "children": [ { "template": "Platform", "position": [0, 8], "angle": 30 },
        { "template": "SwitchMushroom", "position": [3, 0], "overrides": { "Sensor": { "SwitchMushroomV2":
            { "targetPlatform": "Platform", "enableMove": true, "enableRotate": true } } } } ] })");
    // Water crosses the mushroom first and must not set it off. Ice then runs back over it: the
    // platform goes from x = 0 to -5 and turns by -90, from 30 to 300, and the switch has started
    // exactly once.
    Drive(R"(key down D
             until PlayerFSM.position.x > 6 2
             key up D
             expect SwitchMushroomV2.isSpring == false
             key press J
             key down A
             wait 2.5
             expect Platform:Transform.position ~ [-5, 8]
             expect Platform:Transform.angle ~ 300
             expect SwitchMushroomV2._onSwitchStartEventCount == 1)");
}

TEST_F(Props, AHeldSwitchTurnsFromThePlatformsOwnAngleAndBack) {
    Place(R"({ "children": [ { "template": "Platform", "position": [0, 8], "angle": 120 },
        { "template": "HoldMushroom", "overrides": { "Sensor": { "SwitchMushroomV2":
            { "targetPlatform": "Platform", "enableRotate": true } } } } ] })");
    // The mushroom has no position of its own and lies where the drop stands. Ice presses it and
    // the platform turns from 120 to 30, water lets go and it turns back, and at last a box alone
    // holds it down after the drop has been moved away.
    Drive(R"(wait 0.5
             expect Platform:Transform.angle ~ 120
             key press J
             until Platform:Transform.angle ~ 30 2.5
             key press K
             until Platform:Transform.angle ~ 120 2
             spawn Box 0 3
             set PlayerFSM.position [9, 1, 0]
             until Platform:Transform.angle ~ 30 3)");
}

TEST_F(Props, IceOpensADoor) {
    Place(R"({ "children": [ { "template": "Door", "position": [8, 0] },
        { "template": "DoorMushroom", "position": [3, 0], "SwitchMushroom": { "animators": ["Door"] } } ] })");
    // The gate has to be open in time for the ice to run on through the doorway at x = 8 without
    // stopping.
    Drive("key press J\nkey down D\nuntil PlayerFSM.position.x > 10 4\nexpect Gate:Transform.position.y > 3");
}

TEST_F(Props, HazardsHurtWaterAndSomeSpareIce) {
    for (const auto& [hazard, hurtsIce] : {std::pair{"Rubbish", false},
                                           {"SludgeWalker", false},
                                           {"Thorn", true},
                                           {"SmallThorn", true},
                                           {"PollutingGas", true}}) {
        for (const StateType form : {Water, Ice}) {
            const PlayerFSM& drop = FreshDrop(form);
            Spawn(hazard, {3, 0.76f});
            Drive("key down D\nwait 0.8\nkey up D");
            // The conditional binds more loosely than the or, so the health is 1 if either side
            // holds. An unhurt drop has 2.
            EXPECT_EQ(drop.parameter.health, form == Water || hurtsIce ? 1 : 2) << hazard << EnumName(form);
        }
    }
}

TEST_F(Props, TheWalkerTurnsAtLedgesAndWallsAndIceFromAboveKnocksItOut) {
    // Six seconds on the platform show that the walker turns at the edges, for it is still above y
    // = 4. Between the two blocks it turns at walls, seen in the sign of its speed. The ice then
    // falls on it just ahead, at -10.1, as it walks left. It is still out after 7.5 seconds and up
    // again within one more.
    Drive(R"(spawn Platform 10 3
             spawn SludgeWalker 10 4.15
             wait 6
             expect ColaMonster.position.y > 4
             set ColaMonster.position [-10, 0.8, 0]
             set ColaMonster.distance 0
             spawn BreakableBlock -13 1
             spawn BreakableBlock -7 1
             until ColaMonster.moveSpeed == 2 2
             until ColaMonster.moveSpeed == -2 2
             until ColaMonster.position.x < -9.9 2
             key press J
             set PlayerFSM.position [-10.1, 2.2, 0]
             until ColaMonster.dead == true 1
             set PlayerFSM.position [9, 1, 0]
             wait 7.5
             expect ColaMonster.dead == true
             until ColaMonster.dead == false 1)");
}

TEST_F(Props, ATreeBearsItsLeafOnceAndTheLastBloomIsTheCheckpoint) {
    // Opens the gallery anew each time, so the second call shows what is remembered across a
    // reload.
    const auto growTree = [this] {
        Open("props_gallery");
        Drive("set PlayerFSM.position [13, 0.62, 0]\nwait 1.2\nexpect LevelManager._collectionsNum == 1");
    };
    growTree();
    // The jump takes the leaf. The drop then visits the place at 9.5 and returns to the tree at
    // 13, which has already bloomed and so does not become the checkpoint again.
    Drive(R"(key press Space
             until LifeLeafManager.lifeLeafCount == 3 1
             set PlayerFSM.position [9.5, 0.62, 0]
             wait 0.1
             set PlayerFSM.position [13, 0.62, 0]
             wait 0.1)");
    EXPECT_EQ(LevelManager::Instance().RebornPos().x, 9.5f);
    growTree();
    Drive("expect GrowingTree/Leaf:Transform.active == false");
}

TEST_F(Props, ACheckpointIsReachedByLandingBesideItOrPassingHighOverIt) {
    // The drop lands 1.8 beside the first checkpoint, and the rebirth position is the checkpoint's
    // 10, not the drop's 11.8. The second is passed at a height of 5.5 and counts within 0.1
    // seconds.
    Drive(R"(spawn Checkpoint 10 0
             spawn Checkpoint -10 0
             set PlayerFSM.position [11.8, 0.62, 0]
             wait 0.2)");
    EXPECT_EQ(LevelManager::Instance().RebornPos().x, 10);
    Drive("set PlayerFSM.position [-10, 5.5, 0]\nwait 0.1");
    EXPECT_EQ(LevelManager::Instance().RebornPos().x, -10);
}

TEST_F(Props, ACloneTakesItsParentsOrdersAndComesOneAtATime) {
    // The clone is moved to x = -9 first, so its movements are its own. It follows the jump, the
    // change to ice and the walk to the left, but not the death of the drop. After more time at
    // the plant there is still just one clone.
    Drive(R"(spawn ClonePlant 0 0
             wait 0.5
             set PlayerClone.position [-9, 0.62, 0]
             call /Drop:PlayerFSM.OnJump
             until PlayerClone.position.y > 2.5 1
             wait 1
             expect PlayerClone.count == 1
             key press J
             expect PlayerClone.parameter.stateNow == "Ice"
             call /Drop:PlayerFSM.PlayerDied
             expect PlayerClone.parameter.stateNow == "Ice"
             key down A
             until PlayerClone.position.x < -12 2)");
}

TEST_F(Props, WhatAwaitsTheDropIsNotSetOffByItsClone) {
    // Clone and drop are put on the same spot in turn. The leading /Drop: picks out the real one,
    // since both carry a PlayerFSM.
    Drive(R"(spawn ClonePlant 0 0
             wait 0.5
             spawn FlyOver -20 0
             set PlayerClone.position [-20, 0.62, 0]
             wait 0.5
             expect DropTrigger._hasFired == false
             expect /Drop:PlayerFSM.canControl == true
             set /Drop:PlayerFSM.position [-20, 0.62, 0]
             wait 0.5
             expect DropTrigger._hasFired == true
             expect /Drop:PlayerFSM.canControl == false)");
}

TEST_F(Props, AFlyOverHoldsTheDropUntilTheCameraIsBack) {
    // The camera is at x = 16 within 2 seconds while the drop is held. Control returns within 3
    // more, and 1.1 seconds later the camera is at 0.
    Drive(R"(spawn FlyOver 0 0
             until Camera.position.x ~ 16 2
             expect PlayerFSM.canControl == false
             until PlayerFSM.canControl == true 3
             wait 1.1
             expect Camera.position.x ~ 0)");
}

TEST_F(Props, AFlyOverDoesNotEndAPause) {
    // The pause begins during the flight and lasts 5 seconds. Control and the level's time must
    // both stay stopped until Escape is pressed again, and then the drop is free within 0.2
    // seconds.
    Drive(R"(spawn FlyOver 0 0
             wait 0.5
             key press Escape
             wait 5
             expect PlayerFSM.canControl == false
             expect LevelManager.isStartTimeRunning == false
             key press Escape
             until PlayerFSM.canControl == true 0.2)");
}

}  // namespace
