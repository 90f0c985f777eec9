/*
 * Queues actions from a worker thread and from the test itself, then runs frames and checks the
 * order in which the actions took effect. The record action appends its number to ran, so that
 * vector is the history of what has run.
 */
#include "game/core/loom.h"

#include <thread>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class MainThreadQueue : public EngineTest {
protected:
    std::vector<int> ran;
    const Loom::Action record = [this](const std::any& number) { ran.push_back(std::any_cast<int>(number)); };
};

TEST_F(MainThreadQueue, RunsAnotherThreadsActionsInOrderWhileFramesGoOn) {
    constexpr int count = 2000;
    Loom::Initialize();
    std::jthread worker([&] {
        for (int i = 0; i < count; ++i) {
            Loom::QueueOnMainThread(record, i);
            // Delayed actions are mixed in, so immediate and delayed entries are pending together.
            Loom::QueueOnMainThread([](const std::any&) {}, {}, 0.01f);
        }
    });
    while (ran.size() < count) {
        Frames(1);
    }
    EXPECT_TRUE(std::ranges::is_sorted(ran));
}

TEST_F(MainThreadQueue, AThrowingActionLosesNothingAndNewActionsWait) {
    Loom::QueueOnMainThread(record, 4, 2);
    Loom::QueueOnMainThread([&](const std::any&) {
        Loom::QueueOnMainThread(record, 3);
        throw std::runtime_error("boom");
    });
    Loom::QueueOnMainThread(record, 2);
    Frames(1);
    EXPECT_THAT(ran, ElementsAre(2));
    EXPECT_EQ(TakeFailures(), 1);
    // Action 4 is due after 2 seconds: 1.95 falls just short of that, and the next 0.05 passes it.
    Wait(1.95);
    EXPECT_THAT(ran, ElementsAre(2, 3));
    Wait(0.05);
    EXPECT_THAT(ran, ElementsAre(2, 3, 4));
}

}  // namespace
