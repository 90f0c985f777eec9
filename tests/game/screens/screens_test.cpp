/*
 * Works the game's screens as a player would, with taps, drags, touches and a pad, and checks what
 * they show and what they store. The settings, the touch layout, the best time and the unlocked
 * levels are looked at again after a restart, to tell stored values from those merely in memory.
 * Pixel positions fit a screen of 1280 by 720.
 */
#include "engine/input/haptic_source.h"
#include "engine/localisation/localization.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/screens/mask_manage.h"
#include "support/sandbox.h"

namespace {

class Screens : public Sandbox {
protected:
    void OpenSettings() { Drive("tap Hud/Pause\nframes 3\ntap Body/Settings\nframes 2"); }

    /// Plays the sandbox as level 1, and reaches a goal after this long.
    void Clear(float seconds) {
        Open("sandbox");
        // The sandbox is not level 1 by itself; this state makes the clear and its time count for
        // that level.
        LevelManager::Instance()._sceneState = 1;
        Wait(seconds);
        // The goal appears where the drop starts, so it is reached almost at once, and the wait
        // gives the level's end time to play.
        Spawn("Goal", {0, 0});
        Wait(1.2);
    }
};

TEST_F(Screens, SettingsSurviveARestart) {
    OpenSettings();
    // The handles are dragged to the two edges of the screen, which must give exactly 0 and 100.
    // The level's heading changes language at once, without the scene being opened again.
    Drive(R"(drag Music/Slider/Way/Handle 0 200
             drag Sound/Slider/Way/Handle 1279 260
             tap Haptics/Toggle
             tap Japanese
             expect UIController.levelText.text == "ステージ 99")");
    Restart();
    Open("sandbox");
    EXPECT_FALSE(HapticSource::HapticsEnabled());
    EXPECT_EQ(Localization::Language(), "Japanese");
    OpenSettings();
    Drive(R"(expect SettingUI.musicVolume.text == "0"
             expect SettingUI.soundVolume.text == "100"
             expect Japanese:Toggle.isOn == true
             expect Haptics/Toggle:Toggle.isOn == false)");
}

TEST_F(Screens, OnlyASavedLayoutIsKept) {
    OpenSettings();
    // The first drag is dropped by closing the editor, so Jump is back at [-144, 144]. The second
    // is saved: a pixel is 1.5 units of the canvas, counted from the lower right corner, so [1080,
    // 320] gives (1280 - 1080) * 1.5 = 300 to the left and (720 - 320) * 1.5 = 600 up.
    Drive(R"(tap Controls/Layout
             drag Copies/Jump 700 600
             tap LayoutEditor/Panel/Close
             tap Controls/Layout
             expect Copies/Jump:RectTransform.anchoredPosition ~ [-144, 144]
             drag Copies/Jump 1080 320
             drag Size/Slider/Way/Handle 1279 260
             tap UseJoystick
             tap Actions/Save
             expect Touch/Jump:RectTransform.anchoredPosition ~ [-300, 600])");
    Restart();
    Open("sandbox");
    // With the joystick chosen, the movement buttons stay hidden and a touch to the right of its
    // middle moves the drop to the right.
    Drive(R"(expect Touch/Jump:RectTransform.anchoredPosition ~ [-300, 600]
             expect Touch/Move/Buttons:Transform.active == false
             touch 1 down 220 600
             frames 3
             expect PlayerFSM.targetHorizontalMove > 0.5)");
    Drive("expect Touch/Jump:Transform.scale.x > 1.1");
}

TEST_F(Screens, TheGoalRecordsAClearAndTheBestTime) {
    Clear(2);
    EXPECT_TRUE(LevelManager::Instance().CheckLevelIsClear(1));
    EXPECT_FALSE(Drop().canControl);
    // The tree starts at 1 and gains 0.5 here, but only 0.2 from the second, slower clear below.
    Drive("expect LifeLeafManager.lifeTreeData.treeHeight ~ 1.5\nexpect Record:Transform.active == true");
    const float best = Preferences::GetFloat("Level_1_Time");
    EXPECT_NEAR(best, 2.2, 0.1);

    Restart();
    Clear(3);
    Drive("expect LifeLeafManager.lifeTreeData.treeHeight ~ 1.7\nexpect Record:Transform.active == false");
    // Compared exactly, since a slower time must not be written at all.
    EXPECT_EQ(Preferences::GetFloat("Level_1_Time"), best);
}

TEST_F(Screens, TheEndCardStandsClearOfTheGoal) {
    Spawn("Goal", {0, 0});
    // The card takes the side away from the goal: an anchor of 1 is the right edge and 0 the left.
    Drive(R"(wait 1.2
             expect EndPanel:RectTransform.anchorMin.x == 1)");
    // Opening the scene again removes the first goal and its card, which would otherwise answer
    // the checks below.
    Open("sandbox");
    Spawn("Goal", {9, 0});
    Drive(R"(key down D
             until FinalDestination.isGetIn == true 5
             key up D
             wait 1.2
             expect EndPanel:RectTransform.anchorMin.x == 0
             expect EndPanel:RectTransform.anchoredPosition.x > 0)");
}

TEST_F(Screens, BackingOutOfAnUnlockReturnsToTheLevelEnd) {
    // The sandbox shows itself as level 99, so there must be more levels for the card to offer a
    // next one.
    LevelManager::Instance().levelsCount = 200;
    Spawn("Goal", {0, 0});
    // The early presses of A, made while the end is still coming up, must not set off a button on
    // the card. Two leaves do not pay for the unlock, so Accept opens the leaf panel instead.
    // Closing both panels leads back to the card with nothing spent.
    Drive(R"(pad 0 connect
             wait 0.3
             pad 0 press A
             pad 0 press A
             wait 1
             tap Card/Next
             expect EndPanel:Transform.active == false
             tap UnlockPanel/Panel/Body/Accept
             tap CommonLeafPanel/Panel/Close
             expect LifeLeafManager.lifeLeafCount == 2
             tap UnlockPanel/Panel/Close
             expect EndPanel:Transform.active == true)");
}

TEST_F(Screens, LevelSelectSellsALockedLevel) {
    Open("LevelSelect");
    // A new player has two leaves, and the third makes up the price of 3 exactly. After the
    // restart none is left, level 2 is open, level 3 is still locked, and Continue is offered.
    Drive(R"(expect Begin:Transform.active == true
             call LifeLeafManager.AddLifeLeafCount 1
             tap Level2
             expect UnlockLevelPanel.infoText.text == "Spend 3 leaves to unlock level 2"
             tap UnlockPanel/Panel/Body/Accept)");
    Restart();
    Open("LevelSelect");
    Drive(R"(expect LifeLeafManager.lifeLeafCount == 0
             expect Header/Continue:Transform.active == true
             expect Level2/Badge:Image.sprite == "ui/badge_open"
             expect Level3/Badge:Image.sprite == "ui/badge_locked")");
}

TEST_F(Screens, TheMaskSwapsObjectsUnderCover) {
    const Image& cover = *Instantiate("FadeMask").GetComponentInChildren<Image>();
    SceneObject& before = CreateObject("Before");
    // The object to show may be null, in which case the mask just hides the first one.
    MaskManage::Instance()->FadeInAndOut(before, nullptr, true);
    Wait(0.95);
    EXPECT_TRUE(before.IsActiveSelf());
    // The swap comes at about 1 s, when the cover is nearly opaque. At 0.95 s the object must
    // still be there, and at 1.02 s it must be gone.
    Wait(0.07);
    EXPECT_FALSE(before.IsActiveSelf());
    EXPECT_GT(cover.color.a, 0.85);
    Wait(1.1);
    EXPECT_EQ(cover.color.a, 0);
}

}  // namespace
