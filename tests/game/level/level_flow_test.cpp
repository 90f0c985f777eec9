/*
 * Checks what surrounds the levels: stored records, scene loading, the camera, event sounds and
 * small text and spline helpers. The tests call the managers directly or through driven scripts,
 * and then read the state of the live scene. Several depend on exact waits, so the order and
 * length of the steps are part of what is checked.
 */
#include "engine/audio/audio_source.h"
#include "engine/geometry/spline.h"
#include "engine/ui/event_system.h"
#include "game/core/audio_control.h"
#include "game/core/time_text.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "support/sandbox.h"

namespace {

using LevelFlow = Sandbox;

TEST_F(LevelFlow, RecordsOutlastARestartButNotTheWorkshop) {
    EXPECT_TRUE(LevelManager::Instance().IsFirstGame());
    LevelManager::Instance().ClearLevel(5, true);
    LevelManager::Instance().UnlockLevel(6, true);
    Open("地图工坊编辑场景");
    // From here the workshop scene is open, so this clear and the unlocking of 7 must leave no
    // record, while the unlocking of 6 above must last.
    LevelManager::Instance().ClearLevel(6, true);
    LevelManager::Instance().UnlockLevel(7, true);

    Restart();
    Open("sandbox");
    LevelManager& level = LevelManager::Instance();
    EXPECT_FALSE(level.IsFirstGame());
    for (const auto& [index, unlocked, cleared] : {std::tuple{1, true, false},
                                                   {2, false, false},
                                                   {5, true, true},
                                                   {6, true, false},
                                                   {7, false, false}}) {
        EXPECT_EQ(level.CheckLevelIsUnlock(index), unlocked) << index;
        EXPECT_EQ(level.CheckLevelIsClear(index), cleared) << index;
    }
}

TEST_F(LevelFlow, ALoadCountsUpBehindItsWindowAndIgnoresASecondRequest) {
    // The first request wins: 0 leads to scene 35, and the 33 has no effect. The percentage gains
    // one a frame, so 45 frames show 45% with the old scene still in place. The window outlasts
    // the change of scene by a moment, and input must work once it is gone.
    Drive(R"(
        call MyClickEvent.MyLoadScene 0
        call MyClickEvent.MyLoadScene 33
        logged "点击加载场景：35"
        frames 45
        expect Percent:Text.text == "45%"
        expect Scene.name == "sandbox"
        until Scene.index == 35 1
        expect LoadingWindow.active == true
        until LoadingWindow.active == false 0.2)");
    EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(LevelFlow, AMissingSceneLeavesThisOneUsable) {
    Drive("call MyClickEvent.MyLoadScene 77\nlogged \"there is no scene 77\"\nwait 0.1");
    EXPECT_TRUE(EventSystem::IsEnabled());
    Drive("call MyClickEvent.MyLoadScene 35\nuntil Scene.index == 35 2");
}

TEST_F(LevelFlow, TheCameraFollowsWithinItsLimitsAndWidensForTwo) {
    // The drop at x = 20 is beyond the limit, so the camera stops at 5, and the lower limit holds
    // it at y = 2. Limits of [0, 0] mean no limit: with a second drop at 7 the camera settles
    // halfway, (20 + 7) / 2 = 13.5.
    Drive(R"(
        set CameraFollow2D.limitX_Position [-5, 5]
        set CameraFollow2D.limitY_Position [2, 9]
        set PlayerFSM.position [20, 0.61]
        wait 2
        expect CameraFollow2D.position ~ [5, 2]
        set CameraFollow2D.limitX_Position [0, 0]
        spawn Drop 7 0.61
        wait 2
        expect CameraFollow2D.position.x ~ 13.5
        expect CameraRig/Camera:Camera.orthographicSize ~ 8.6)");
}

TEST_F(LevelFlow, EventSoundsKeepATenthOfASecondApart) {
    AudioControl& audio = AudioControl::Instance();
    const AudioSource& channel = *audio.GetComponent<AudioSource>();
    audio.AudioEventPlay("drop/jump", false, 1);
    // The request at 0.05 s is dropped and the one at 0.1 s is heard. A dropped request therefore
    // must not restart the gap.
    for (const char* heard : {"drop/jump", "drop/land"}) {
        Wait(0.05);
        audio.AudioEventPlay("drop/land", false, 1);
        EXPECT_EQ(channel.clip.Name(), heard);
    }
}

TEST_F(LevelFlow, TextHelpersFillRoundAndReplace) {
    // Inserted text is not scanned again, so the {1} put in for {0} stays, as does {2}, which has
    // no value.
    EXPECT_EQ(UiExtension::ReplaceBracesContent("{0}+{1}={0} {2}", {"{1}", "b"}), "{1}+b={1} {2}");
    // Hundredths are rounded, 12.6 to 13, and minutes run past 59 instead of becoming hours.
    EXPECT_EQ(TimeText(75.126f), "01:15 <size=18>13</size>");
    EXPECT_EQ(TimeText(3600), "60:00 <size=18>00</size>");
    // The emoji is one character beyond the font and gives one star, however many bytes it takes.
    EXPECT_EQ(VornicExpansion::GetAvailableString("A澄\U0001F4A7", Font()), "A澄*");
    EXPECT_EQ(VornicExpansion::GetTranslationText("no such key", "fallback"), "fallback");
}

TEST_F(LevelFlow, APointTooCloseToItsNeighbourIsPushedAway) {
    Spline& spline = CreateObject("Shape").AddComponent<Spline>();
    VornicExpansion::SafeSequentialInsertPointIntoSpline(spline, 0, Vec3(0), 0.1f);
    // Only 0.05 from its neighbour, the point moves on by the whole minimum distance, to 0.05 +
    // 0.1 = 0.15, not merely to 0.1.
    VornicExpansion::SafeSequentialInsertPointIntoSpline(spline, 1, {0.05f, 0, 0}, 0.1f);
    VornicExpansion::SafeSequentialInsertPointIntoSpline(spline, 2, {1, 1, 0}, 0.1f);
    EXPECT_THAT(spline.GetPosition(1), IsNear(Vec2(0.15f, 0), 1e-6));
    EXPECT_EQ(spline.GetPosition(2), Vec3(1, 1, 0));
}

}  // namespace
