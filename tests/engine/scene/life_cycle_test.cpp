/*
 * Checks the order and timing of what the engine calls on components: waking, starting, updating,
 * delayed calls, routines, destruction and scene changes, and also transforms and component
 * searches. Probes append their object's name and the call to one shared list, which a test takes
 * and empties before it looks at the next stretch. Time moves by whole frames, so the frame counts
 * in the tests decide what is due.
 */
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the probes of a test. The fixture empties it at the start, so that nothing is left
// from the test before.
std::vector<std::string> calls;

struct Probe : Component {
    std::function<void()> onUpdate;

    void Note(const char* call) const { calls.push_back(object->name + " " + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
    void Ring() { Note("Ring"); }
    void Knock() { Note("Knock"); }
};

// Moves 3 units a second, but in physics steps, which need not fall together with drawn frames.
struct Mover : Component {
    void FixedUpdate() override { transform->Translate(Vec2(3 * Time::Delta(), 0)); }
};

// Component is not the first base, so that an interface lies at a different place in each class.
struct Sensing {
    virtual ~Sensing() = default;
    // The value shows that a pointer found by a search leads to this very part of the object.
    int range = 7;
};
struct Padding {
    virtual ~Padding() = default;
    std::array<char, 24> bytes{};
};
struct Sensor : Padding, Component, Sensing {};
struct Eye final : Component, Sensing {};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() {
        // Lets JSON name the component; AddComponent is also used with classes that are not
        // registered.
        Register<Probe>();
        calls.clear();
    }
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    static Probe& NewProbe(const char* name) { return CreateObject(name).AddComponent<Probe>(); }
};

TEST_F(LifeCycle, CallsComeInOrderAndWaitForInactiveObjects) {
    SceneObject& a = Build(R"({"name": "A", "Probe": {}, "children": [
        {"name": "B", "Probe": {}}, {"name": "C", "active": false, "Probe": {}}]})");
    Frames(1);
    // One stage is finished for the whole tree before the next begins. C is inactive and hears
    // nothing.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A Awake", "B Awake", "A OnEnable", "B OnEnable", "A Start", "B Start"));

    a.SetActive(false);
    // Active in itself, C still lies under an inactive parent, so it does not wake until A
    // returns. A and B are then enabled again, but neither woken nor started a second time.
    a.transform->Find("C")->object->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("A OnDisable", "B OnDisable"));
    a.SetActive(true);
    Frames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("C Awake", "A OnEnable", "B OnEnable", "C OnEnable", "C Start"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    const Ref<SceneObject> parent = Build(R"({"name": "A", "children": [{"name": "B", "Probe": {}}]})");
    const Ref<Probe> child = parent->GetComponentInChildren<Probe>();
    Frames(1);
    TakeCalls();
    // B is destroyed twice, by itself and with its parent, yet must hear of it once. Its reference
    // holds until the frame ends.
    Destroy(*child->object);
    Destroy(*parent);
    EXPECT_TRUE(child);
    Frames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("B OnDisable", "B OnDestroy"));
    // New objects may take over the room of the old ones, and the old references must not come to
    // life with them.
    NewProbe("takes the freed slots");
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->Ring(), std::logic_error);
}

TEST_F(LifeCycle, AnExceptionEndsOneCallAndNamesItsObject) {
    int updates = 0;
    NewProbe("Faulty").onUpdate = [] { throw std::runtime_error("boom"); };
    NewProbe("Sound").onUpdate = [&] { ++updates; };
    Frames(2);
    EXPECT_EQ(updates, 2);
    // One failure for each of the two frames: the faulty probe is called again after it has
    // thrown.
    EXPECT_EQ(TakeFailures(), 2);
    EXPECT_TRUE(Logged("Faulty:Probe: boom"));
}

TEST_F(LifeCycle, DelayedCallsRunInTimeOrderAndEndWithTheirOwner) {
    Probe& a = NewProbe("A");
    Probe& b = NewProbe("B");
    a.Invoke(&Probe::Ring, 0.5f);
    a.Invoke(&Probe::Knock, 0.2f);
    a.Invoke([&] { a.Note("lambda"); }, 0.495f);
    b.Invoke(&Probe::Ring, 0.3f);
    a.CancelInvoke(&Probe::Knock);
    Destroy(*b.object);
    Frames(1);
    TakeCalls();
    // This makes 29 frames, just short of 0.495 seconds. The calls of A's Knock and B's Ring would
    // have been due by now, had they not been cancelled or lost their owner.
    Frames(28);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // The thirtieth frame reaches half a second and makes both calls due at once. They run by
    // their times, 0.495 before 0.5, though they were asked for the other way round.
    Frames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A lambda", "A Ring"));
}

Task<int> Answer(bool fails) {
    co_await WaitSeconds(0.1);
    if (fails) {
        throw std::runtime_error("no answer");
    }
    co_return 42;
}

// The routine holds its own share of the result, so the use count tells whether it still exists.
Task<> Ask(bool fails, std::shared_ptr<int> result) {
    co_await NextFrame();
    *result = co_await Answer(fails);
}

TEST_F(LifeCycle, RoutinesPassResultsAndErrorsAndEndWithTheirOwner) {
    const auto answered = std::make_shared<int>();
    const auto abandoned = std::make_shared<int>();
    NewProbe("A").StartRoutine(Ask(false, answered));
    NewProbe("B").StartRoutine(Ask(true, answered));
    Probe& leaving = NewProbe("C");
    leaving.StartRoutine(Ask(false, abandoned));
    Frames(3);
    Destroy(leaving);
    // One frame for NextFrame and six for the 0.1 seconds make seven, so after six there is no
    // answer yet. C left after three, and its routine must have let go of the result.
    Frames(3);
    EXPECT_EQ(*answered, 0);
    EXPECT_EQ(abandoned.use_count(), 1);
    Frames(1);
    EXPECT_EQ(*answered, 42);
    EXPECT_EQ(*abandoned, 0);
    // The exception in Answer passes through Ask and ends up as one failure of B's routine.
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(LifeCycle, AHeldLoadKeepsTheOldSceneAndKeptObjectsOutliveIt) {
    const Ref<Probe> passing = NewProbe("Passing");
    const Ref<Probe> kept = NewProbe("Kept");
    KeepAcrossScenes(*kept->object);
    const auto load = Scenes::LoadAsync("empty");
    load->allowActivation = false;
    Frames(5);
    // The load is ready but held, so the old scene goes on until activation is allowed.
    EXPECT_EQ(load->progress, SceneLoad::ready);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "empty");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, ChildrenFollowAMirroredParentAndKeepTheirPoseWhenMoved) {
    SceneObject& parent = Build(R"({"position": [10, 0], "angle": 90, "scale": [-2, 2], "children": [
        {"name": "Child", "position": [1, 0, -1], "angle": 30}]})");
    Transform& child = parent.transform->Child(0);
    for (int pass = 0; pass < 2; ++pass) {
        // The mirrored scale takes (1, 0) to (-2, 0), and the quarter turn takes that to (0, -2)
        // from the parent at (10, 0). Mirroring also reverses the child's own turn: 90 - 30 = 60.
        EXPECT_THAT(child.Position(), IsNear(Vec2(10, -2), 1e-5));
        EXPECT_FLOAT_EQ(child.Position().z, -1);
        EXPECT_FLOAT_EQ(child.Angle(), 60);
        EXPECT_EQ(child.Scale(), Vec3(-2, 2, 1));
        // In the first pass the child still hangs below this parent, so the request would close a
        // circle and is refused. Once the child is free, with its pose in the world kept, the same
        // request is granted.
        parent.transform->SetParent(&child);
        EXPECT_EQ(parent.transform->Parent() == nullptr, pass == 0) << "only a cycle is refused";
        child.SetParent(nullptr);
    }
}

TEST_F(LifeCycle, WhatMovesInPhysicsStepsIsDrawnEvenly) {
    SceneObject& mover = CreateObject("Mover");
    mover.AddComponent<Mover>();
    const Transform& rider = *CreateObject("Rider", mover.transform).transform;
    // Lets a few physics steps pass first, so that there is movement to draw evenly.
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rider.DrawMatrix().origin.x;
        Frames(1);
        EXPECT_NEAR(rider.DrawMatrix().origin.x - before, 3 * frameTime, 1e-4);
    }
}

TEST_F(LifeCycle, SearchesFindClassesAndInterfacesWhereADynamicCastWould) {
    SceneObject& first = CreateObject("First");
    Probe& probe = first.AddComponent<Probe>();
    Sensor& sensor = first.AddComponent<Sensor>();
    SceneObject& second = CreateObject("Second");
    Eye& eye = second.AddComponent<Eye>();
    second.AddComponent<Sensor>();
    // The second round is answered from what the first learned of each class.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(first.GetComponent<Probe>(), &probe);
        // The cast moves the pointer to the Sensing part, which does not lie at the start of a
        // Sensor. The search has to return that same address.
        EXPECT_EQ(first.GetComponent<Sensing>(), static_cast<Sensing*>(&sensor));
        EXPECT_EQ(first.GetComponent<Eye>(), nullptr);
        EXPECT_EQ(first.GetComponent<Padding>(), static_cast<Padding*>(&sensor));
        EXPECT_EQ(second.GetComponent<Sensing>(), static_cast<Sensing*>(&eye));
        EXPECT_EQ(second.GetComponent<Eye>(), &eye);
        EXPECT_EQ(second.GetComponent<Probe>(), nullptr);
        EXPECT_EQ(second.GetComponents<Sensing>().size(), 2u);
        EXPECT_EQ(second.GetComponents<Sensing>()[1]->range, 7);
        EXPECT_EQ(ComponentCast<const Sensing>(static_cast<const Component&>(probe)), nullptr);
    }
}

}  // namespace
}  // namespace engine
