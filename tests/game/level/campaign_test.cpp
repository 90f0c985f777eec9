/*
 * Plays the levels through scripted input. One test drives a new player from the menu through all
 * 25 solutions, each begun in the level that the one before led to. The other opens levels 2 to 25
 * directly and checks that crude play does not clear them.
 */
#include "support/sandbox.h"

namespace {

constexpr int levelCount = 25;

using Campaign = Sandbox;

/// A level's solution, for a player who is in that level already.
std::string SolutionFromWithin(int level) {
    // The added newline lets a scene command on the very first line be found too. It becomes a #
    // line, because reloading would break the run, and substr drops the newline again. Without a
    // scene command, replace throws.
    std::string script = "\n" + Files::Read(fmt::format(SOLUTION_FOLDER "/level-{:02}.drive", level));
    return script.replace(script.find("\nscene "), 1, "\n#").substr(1);
}

TEST_F(Campaign, ANewPlayerReachesTheEndingOnCollectedLeaves) {
    Open("Home");
    Drive("tap Menu/Play\nuntil Scene.name == \"LevelSelect\" 5\nwait 2\ntap Level1");
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Drive(fmt::format("until Scene.index == {} 5", level));
        Drive(SolutionFromWithin(level));
        if (level < levelCount) {
            Drive("wait 2\ntap Card/Next\ntap UnlockPanel/Panel/Body/Accept");
        }
    }
    Drive("until Scene.name == \"Ending\" 5");
    EXPECT_TRUE(LevelManager::Instance().CheckLevelIsClear(levelCount));
}

class Level : public Sandbox, public testing::WithParamInterface<int> {};

TEST_P(Level, IsNotClearedByHoldingRightAndJumping) {
    constexpr int seconds = 60;
    constexpr int jumpsEachSecond = 3;
    for (const char* formKey : {"J", "K", "L"}) {
        Open(std::to_string(GetParam()));
        // D is still held from the round before, so it is let go before the form changes.
        Drive(fmt::format("key up D\nkey press {}\nkey down D", formKey));
        for (int jump = 0; jump < seconds * jumpsEachSecond; ++jump) {
            Drive(fmt::format("key press Space\nframes {}", 60 / jumpsEachSecond - 2));
        }
        EXPECT_EQ(Scenes::ActiveIndex(), GetParam()) << formKey;
        EXPECT_FALSE(LevelManager::Instance().CheckLevelIsClear(GetParam())) << formKey;
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, Level, testing::Range(2, levelCount + 1));

}  // namespace
