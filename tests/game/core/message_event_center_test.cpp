/*
 * Subscribes Ear components to one message code, broadcasts two strings to them and checks who
 * heard what. The tests share the listener list that the center keeps under that code, and an
 * Ear's heard list and onHearing hook make each delivery visible. Misuse is checked by its exact
 * error text or a part of it.
 */
#include "game/core/message_event_center.h"

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Center = MessageEventCenter;

constexpr MessageType code = MessageType::OnChangeSkin;

struct Ear : Component {
    std::vector<std::string> heard;
    // Runs after the message is noted, so a test can change the subscriptions in the middle of a
    // broadcast.
    std::function<void()> onHearing;

    void Hear(const std::string& type, std::string skin) {
        heard.push_back(type + "/" + skin);
        if (onHearing) {
            onHearing();
        }
    }
    // Differs from Hear in its parameter list, which is what the type checks are about.
    void HearFlag(bool) {}
};

class EventCenter : public EngineTest {
protected:
    // Box is wrapped because a bare literal is a character array, not the std::string that Hear
    // takes.
    static void Say(const std::string& skin) { Center::Broadcast(code, std::string("Box"), skin); }

    Ear& a = CreateObject("A").AddComponent<Ear>();
    Ear& b = CreateObject("B").AddComponent<Ear>();
};

TEST_F(EventCenter, EachSubscriptionCountsAndTheLastRemovalForgetsTheCode) {
    Say("nobody");
    Center::AddListener(code, &a, &Ear::Hear);
    Center::AddListener(code, &a, &Ear::Hear);
    // b never subscribed, so this must leave both entries of a in place.
    Center::RemoveListener(code, &b, &Ear::Hear);
    Say("twice");
    Center::RemoveListener(code, &a, &Ear::Hear);
    Say("once");
    Center::RemoveListener(code, &a, &Ear::Hear);
    EXPECT_THAT(a.heard, ElementsAre("Box/twice", "Box/twice", "Box/once"));
    EXPECT_EQ(ErrorOf([&] { Center::RemoveListener(code, &a, &Ear::Hear); }),
              "移除监听错误:没有事件码OnChangeSkin");
}

TEST_F(EventCenter, OtherPayloadTypesAreRefusedAndChangeNothing) {
    Center::AddListener(code, &a, &Ear::Hear);
    EXPECT_THAT(ErrorOf([&] { Center::AddListener(code, &b, &Ear::HearFlag); }),
                HasSubstr("委托是CallBack<string, string>，要添加的委托类型是CallBack<bool>"));
    EXPECT_THAT(ErrorOf([&] { Center::RemoveListener(code, &a, &Ear::HearFlag); }),
                HasSubstr("移除不同类型的委托"));
    EXPECT_EQ(ErrorOf([&] { Center::Broadcast(code, 1); }),
              "广播事件错误:事件OnChangeSkin对应的委托具有不同类型");
    // Heard once: a's subscription has outlived the three refusals, and the refused broadcast left
    // nothing in its list.
    Say("still");
    EXPECT_THAT(a.heard, ElementsAre("Box/still"));
}

TEST_F(EventCenter, ABroadcastKeepsItsListButSkipsTheDestroyed) {
    Ear& gone = CreateObject("Gone").AddComponent<Ear>();
    gone.onHearing = [] { FAIL(); };
    for (Ear* ear : {&gone, &a, &b}) {
        Center::AddListener(code, ear, &Ear::Hear);
    }
    Destroy(*gone.object);
    Frames(1);
    // a comes before b in the list and removes it during the first broadcast. b still hears that
    // one, but not the second.
    a.onHearing = [&] { Center::RemoveListener(code, &b, &Ear::Hear); };
    Say("first");
    Say("second");
    EXPECT_THAT(b.heard, ElementsAre("Box/first"));
}

TEST_F(EventCenter, RemovalsTakeTheLastEqualOneAndKeepTheRestInOrder) {
    std::vector<std::string> order;
    std::vector<Ear*> ears;
    for (int i = 0; i < 6; ++i) {
        Ear& ear = CreateObject(std::to_string(i)).AddComponent<Ear>();
        ear.onHearing = [&order, &ear] { order.push_back(ear.object->name); };
        ears.push_back(&ear);
        Center::AddListener(code, &ear, &Ear::Hear);
    }
    // Listener 0 now stands at both ends: 0 1 2 3 4 5 0.
    Center::AddListener(code, ears[0], &Ear::Hear);
    // Removed from the front, as a scene's objects leave it; the list is compacted on the way.
    for (const std::vector<int>& removals : {std::vector{0, 1}, {2, 3}, {0}}) {
        for (const int i : removals) {
            Center::RemoveListener(code, ears[i], &Ear::Hear);
        }
        // The list heard here is 0 2 3 4 5, then 0 4 5, then 4 5. The first removal of 0 takes the
        // entry at the end, so 0 still speaks first.
        Say("skin");
    }
    EXPECT_THAT(order, ElementsAre("0", "2", "3", "4", "5", "0", "4", "5", "4", "5"));
}

}  // namespace
