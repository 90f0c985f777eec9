/*
 * Checks when single-instance components come into being, which of them outlive a scene change and
 * what a second copy leads to. Loading the empty scene tells the kinds apart: PerScene is gone
 * afterwards, while Placed and SelfMade are still the same objects.
 */
#include "game/core/singletons.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

struct PerScene : SceneSingleton<PerScene> {};
struct Placed : common::Singleton<Placed> {};
struct Passing : common::Singleton<Passing> {
    // Replaces the inherited Awake with nothing, so instance() meets two copies that have not
    // registered themselves.
    void Awake() override {}
};
struct SelfMade : common::CustomAutoGenerateSingleton<SelfMade> {};

using Singletons = EngineTest;

TEST_F(Singletons, ASceneManagerIsMadeOnDemandAndRefusesASecondCopy) {
    const Ref<PerScene> first = PerScene::Instance();
    EXPECT_TRUE(Logged("PerScene是空的，生成一个"));
    SceneObject& holder = CreateObject("Second");
    holder.AddComponent<PerScene>();
    // After a frame the second copy is gone, and the first is still the instance.
    Frames(1);
    EXPECT_EQ(holder.GetComponent<PerScene>(), nullptr);
    EXPECT_EQ(&PerScene::Instance(), first.Get());

    Scenes::LoadNow("empty");
    EXPECT_EQ(PerScene::Existing(), nullptr);
}

TEST_F(Singletons, KeptManagersSurviveASceneChange) {
    EXPECT_FALSE(Placed::instance());
    const Ref<Placed> placed = CreateObject("Placed").AddComponent<Placed>();
    const Ref<SelfMade> made = SelfMade::Instance();
    Scenes::LoadNow("empty");
    // A Ref turns false once its object is destroyed, so survival is settled before identity is
    // compared.
    ASSERT_TRUE(placed && made);
    EXPECT_EQ(Placed::instance(), placed);
    EXPECT_EQ(SelfMade::Instance(), made);
}

TEST_F(Singletons, TwoUnregisteredCopiesAreAnError) {
    CreateObject("One").AddComponent<Passing>();
    CreateObject("Two").AddComponent<Passing>();
    EXPECT_EQ(ErrorOf([] { Passing::instance(); }), "singleton class should have only one instance");
}

}  // namespace
