/*
 * Plays the home screen through scripted taps and a settable clock, and checks leaves, adverts,
 * stored times and skins against the leaf count and the texts shown. A new game starts with 2
 * leaves, on which the expected totals build. ComeBack restarts the game at a chosen time, so
 * progress seen afterwards must have come from storage, and objects found before it belong to the
 * old scene.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/ui/text.h"
#include "game/adverts/title_ad_add.h"
#include "game/core/save_data_constance.h"
#include "game/progression/life_leaf.h"
#include "game/progression/life_leaf_manager.h"
#include "support/sandbox.h"

namespace {

class Home : public Sandbox {
protected:
    Home() { Open("Home"); }

    /// Quits, and starts the game again at this time.
    void ComeBack(const char* time) {
        Restart();
        // The clock is set in the sandbox scene, so that Home already sees the new time when it
        // loads and works out how far the leaves have grown.
        Open("sandbox");
        Drive(fmt::format("clock \"{}\"\nscene Home\nframes 2", time));
    }

    static LifeTree& Tree() { return *FindFirst<LifeTree>(); }
};

TEST_F(Home, APickedLeafRipensOverADayAndAcrossRestarts) {
    Drive(R"(expect Ripening/Tip:Text.text == "The life leaves are ripe. Tap to pick them!"
             tap P2/TreeLeaf
             tap P2/TreeLeaf
             expect LifeLeafManager.lifeLeafCount == 3
             expect P2/TreeLeaf:Transform.active == true)");
    ComeBack("2030-01-02 05:59:59");
    Drive(R"(expect Ripening/Tip:Text.text == "The next leaf ripens in 06:00:00"
             tap P2/TreeLeaf
             expect LifeLeafManager.lifeLeafCount == 3)");
    // A few seconds before the day is full the leaf must not be ripe yet; the 7 second wait then
    // carries it past that point without another restart.
    ComeBack("2030-01-02 11:59:55");
    EXPECT_LT(Tree().leaves[1]->GrowPercent(), 1);
    Drive(R"(wait 7
             tap P2/TreeLeaf
             expect LifeLeafManager.lifeLeafCount == 4)");
}

// The message is said again in the new language as it stood, and its countdown neither jumps nor stalls.
TEST_F(Home, ANewLanguageSaysTheSameWait) {
    Drive("tap P2/TreeLeaf\nwait 1.5");
    const std::string english = Tree().tip->text;
    ASSERT_THAT(english, testing::StartsWith("The next leaf ripens in "));
    // The text ends in HH:MM:SS, eight characters: for 23:59:58 the cuts at 8, 5 and 2 from the
    // end give 23, 59 and 58.
    const std::string hours = english.substr(english.size() - 8, 2);
    const std::string minutes = english.substr(english.size() - 5, 2);
    const std::string seconds = english.substr(english.size() - 2);
    Drive("tap /HomeScreen/Settings\ntap Japanese");
    EXPECT_EQ(Tree().tip->text, "命の葉が育つまで あと" + hours + "時間" + minutes + "分" + seconds + "秒");
}

TEST_F(Home, TimeInTheBackgroundCountsEvenWhereTheClockWentBack) {
    Drive("tap P1/TreeLeaf");
    App().SetPaused(true);
    Drive("clock \"2030-01-01 06:00:00\"");
    App().SetPaused(false);
    // A quarter of a day's growth is six hours, counted although the clock was set back during the
    // pause.
    EXPECT_NEAR(Tree().leaves[0]->GrowPercent(), 0.25, 0.001);
}

TEST_F(Home, TheTreeGoesByItsHeightAndTheSkyByTheHour) {
    EXPECT_FALSE(Tree().CheckCount());
    // The rows sit close to the limits: 3.99 still has 3 slots and 4 has 6; 05:59 is night, 06:00
    // is day, 17:59 is day and 18:00 is night.
    for (const auto& [height, slots, time, isDay] : {std::tuple{0.5f, 3u, "2030-01-02 05:59:00", false},
                                                     {3.99f, 3u, "2030-01-02 06:00:00", true},
                                                     {4.f, 6u, "2030-01-02 17:59:00", true},
                                                     {20.f, 10u, "2030-01-02 18:00:00", false}}) {
        LifeLeafManager::Instance().LifeTreeGrow(height -
                                                 LifeLeafManager::Instance().lifeTreeData.treeHeight);
        ComeBack(time);
        EXPECT_EQ(FindAll<LifeLeaf>().size(), slots) << height;
        EXPECT_THAT(LifeLeafManager::Instance().lifeTreeData.leafPercent, std::vector(slots, 1.f)) << height;
        EXPECT_EQ(Tree().dayObj->IsActive(), isDay) << time;
        EXPECT_NE(Tree().nightObj->IsActive(), isDay) << time;
    }
    EXPECT_EQ(SaveFile::Read(Files::Resolve(SaveDataConstance::SaveDataFileName)).StoredType("lifeTreeKey"),
              "LifeTree.LifeTreeData");
}

TEST_F(Home, ATouchOnAPanelDoesNotReachTheLeavesBehindIt) {
    const Vec2 leaf = Tree().leaves[0]->transform->Position();
    // From the screen's centre at 640, 360 a world unit is 45 pixels, and y runs downward: a leaf
    // at (2, 1) is touched at (730, 315).
    const Vec2 onScreen = Vec2(640, 360) + Vec2(leaf.x, -leaf.y) * 45.f;
    const std::string touch = fmt::format("touch 0 down {0} {1}\nframes 3\ntouch 0 up {0} {1}\nframes 3",
                                          RoundToInt(onScreen.x), RoundToInt(onScreen.y));
    Drive("tap LeafAdvert\n" + touch);
    EXPECT_EQ(Leaves(), 2);
    Drive("tap AdvertClip/Close\n" + touch);
    EXPECT_EQ(Leaves(), 3);
}

TEST_F(Home, TheRipeningAdvertWorksFiveTimesADay) {
    for (int watched = 0; watched < 5; ++watched) {
        Drive("tap P1/TreeLeaf\ntap RipenAdvert\nwait 7");
    }
    EXPECT_EQ(Leaves(), 7);
    // The limit goes by the calendar day: it holds a minute before midnight and is lifted a second
    // after.
    ComeBack("2030-01-01 23:59:00");
    Drive(R"(expect RipenAdvert/Label:Text.text == "That's all. Come back tomorrow!<br>Watched today: 5/5"
             tap RipenAdvert
             expect AdvertClip.count == 0)");
    ComeBack("2030-01-02 00:00:01");
    Drive(R"(expect RipenAdvert/Label:Text.text == "Watch an advert to ripen the tree<br>Watched today: 0/5"
             tap RipenAdvert
             expect AdvertClip.count == 1)");
}

TEST_F(Home, ALeafPickedWhileItRipensByAdvertIsPaidOnce) {
    Drive(R"(tap P1/TreeLeaf
             tap RipenAdvert
             until P1/TreeLeaf:LifeLeaf.GrowPercent > 0.1 7
             tap P2/TreeLeaf
             wait 1
             tap P2/TreeLeaf)");
    // The two leaves pay once each, 2 + 1 + 1 = 4; the last tap on P2 adds nothing.
    EXPECT_EQ(Leaves(), 4);
}

TEST_F(Home, AnAdvertHoldsTheMusic) {
    const Ref<AudioSource> music = FindObject("Music")->GetComponent<AudioSource>();
    Drive("tap LeafAdvert");
    EXPECT_FALSE(music->IsPlaying());
    Drive("key press Escape");
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Home, StoredTimesThatCannotBeReadCountAsMissing) {
    Preferences::SetString(TitleAdAdd::LastAdsDateStr, "99999999999x");
    Preferences::SetString(TitleAdAdd::AdDayKeyStr, "soon");
    LifeTreeData record;
    record.leafPercent = {0.5f};
    // With no readable time there is no way to tell how long the leaf has grown, so it has to stay
    // at 0.5.
    record.SetLastTime("never");
    SaveFile::Save(LifeLeafManager::LifeTreeKey, record, SaveDataConstance::SaveDataFileName);
    ComeBack("2030-06-01 12:00:00");
    Drive("expect LeafAdvert:Button.interactable == true\nexpect RipenAdvert:Button.interactable == true");
    EXPECT_EQ(Tree().leaves[0]->GrowPercent(), 0.5f);
}

TEST_F(Home, AnAwardSkipsTheStepsWhoseDropOrButtonIsMissing) {
    // The last advert starts in Home but ends in another scene, so its award has to be paid
    // without the button that opened it.
    Drive(R"(call AdManager.showAutoAd "增加生命叶子重生"
             wait 7
             call RewardManager.OnRewardSucceed "无敌泡泡" false
             call RewardManager.OnRewardSucceed "恢复玩家损耗的叶子" false
             tap LeafAdvert
             scene sandbox
             wait 7)");
    EXPECT_EQ(Leaves(), 8);
}

TEST_F(Home, ASkinIsRefusedEarnedBoughtChosenAndKept) {
    // The delimiter drive is needed because the bracket and quote after Player in the title would
    // end a plain raw string. The purse goes from 2 to 5 by the advert and to 1 by the purchase,
    // so the skin costs 4. Sushi is opened and closed first, which shows that the purchase goes to
    // the skin opened last.
    Drive(R"drive(tap Skins
             tap Player_Durian
             expect Confirm/Panel/Title:Text.text == "Durian skin (Player)"
             expect Confirm/Panel/Body/Buy:Transform.active == false
             tap Confirm/Panel/Body/Advert
             wait 7
             expect SkinShop/Panel/Purse/Count:Text.text == "x 5"
             tap Player_Sushi
             tap Confirm/Panel/Close
             tap Player_Durian
             tap Confirm/Panel/Body/Buy
             wait 1
             tap Congratulation/Prize/Done
             expect LifeLeafManager.lifeLeafCount == 1
             expect Player_Sushi:SkinUIBtn.unlock == false
             expect Player_Default/Chosen:Image.color.a == 1
             tap Player_Durian
             expect Player_Default/Chosen:Image.color.a == 0)drive");
    ComeBack("2030-01-01 13:00:00");
    Drive(R"(tap Skins
             expect Player_Durian:SkinUIBtn.unlock == true
             expect Player_Durian/Chosen:Image.color.a == 1
             expect Terrain_Default/Chosen:Image.color.a == 1)");
}

}  // namespace
