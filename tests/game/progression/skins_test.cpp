/*
 * Checks the choice of skins, their storage, and the catalogues they come from. A skin is chosen
 * by type and name and broadcast to the objects that wear it. A map can bring a list of its own,
 * which replaces the player's choices until the next scene opens, without touching what is stored.
 */
#include <set>

#include "engine/render/backdrop.h"
#include "engine/render/spline_renderer.h"
#include "game/progression/skin_data.h"
#include "game/progression/skin_manager.h"
#include "support/sandbox.h"

namespace {

class Skins : public Sandbox {
protected:
    static SkinManager& Manager() { return SkinManager::Instance(); }
};

TEST_F(Skins, AMapsListIsShownButNeverSaved) {
    Manager().UnLockSkin("Box", "Snow");
    Manager().BroadcastSkin("Box", "Snow");
    // The list replaces everything: Box is not in it and falls back to Default, although Snow was
    // chosen a moment ago. An unknown type gives an empty name.
    Manager().LoadSkinData({{"Terrain", "Dessert", {"Default", "Dessert"}, {true, true}}});
    EXPECT_EQ(Manager().GetTypeCurrentSkin("Terrain"), "Dessert");
    EXPECT_EQ(Manager().GetTypeCurrentSkin("Box"), "Default");
    EXPECT_EQ(Manager().GetTypeCurrentSkin("Nothing"), "");
    // Saving while the map's list is loaded is the risky moment, as it could overwrite the
    // player's own choices.
    Manager().SaveData();

    Open("sandbox");
    EXPECT_EQ(Manager().GetTypeCurrentSkin("Terrain"), "Default");
    EXPECT_EQ(Manager().GetTypeCurrentSkin("Box"), "Snow");
    EXPECT_FALSE(Manager().IsUnLockSkin("Terrain", "Dessert"));
    EXPECT_TRUE(Manager().IsUnLockSkin("Box", "Snow"));
}

TEST_F(Skins, SceneryWearsItsSkinOnlyInTheWorkshop) {
    Manager().BroadcastSkin("Terrain", "Snow");
    const Ref<SplineRenderer> official = Spawn("WorkshopTerrain", {0, 9}).GetComponent<SplineRenderer>();
    // The skin is picked up after spawning, so a frame has to pass before the style is read.
    Frames(1);
    EXPECT_EQ(official->style.Name(), "terrain/spring");

    LevelManager::Instance().isEditLevel = true;
    // Snow was broadcast before this terrain existed, so it has to take up the current choice by
    // itself.
    const Ref<SplineRenderer> ground = Spawn("WorkshopTerrain", {9, 9}).GetComponent<SplineRenderer>();
    const auto layers = Spawn("WorkshopBackdrop", {0, 0}).GetComponentsInChildren<Backdrop>();
    Frames(1);
    // The backdrop is already standing here and must change with the broadcast, while the terrain
    // still shows snow after the second one.
    Manager().BroadcastSkin("Bg", "Halloween");
    Manager().BroadcastSkin("Terrain", "Sushi");
    EXPECT_EQ(ground->style.Name(), "terrain/snow");
    EXPECT_EQ(layers.back()->sprite.Name(), "scenery_skins/halloween_near");
}

TEST_F(Skins, EveryTypeOffersThreeSkinsAndEveryNameIsUsed) {
    EXPECT_EQ(SkinDataSO::Catalogues().size(), SkinConstance::TypeName.size());
    std::set<std::string> used;
    for (const Asset<SkinDataSO>& catalogue : SkinDataSO::Catalogues()) {
        SCOPED_TRACE(catalogue.Name());
        // An assertion, because front() below needs a list that is not empty.
        ASSERT_GE(catalogue->skins.size(), 3u);
        EXPECT_FALSE(catalogue->CheckNameRepeat());
        EXPECT_EQ(catalogue->skins.front().skinName, "Default");
        for (const SkinData& skin : catalogue->skins) {
            used.insert(skin.skinName);
            EXPECT_TRUE(skin.skinUISprites && (skin.skinSprites || skin.skinTextures)) << skin.skinName;
            // Default is free and each other skin has a price; a zero price anywhere else fails.
            EXPECT_EQ(skin.price == 0, skin.skinName == "Default") << skin.skinName;
        }
    }
    // Works both ways: a listed name that no catalogue uses fails, and so does a used name that is
    // not listed.
    EXPECT_THAT(used, testing::UnorderedElementsAreArray(SkinConstance::SkinName));
}

TEST_F(Skins, AuthorsAreWarnedOfRepeats) {
    // A copy, so that the repeated entry does not get into the shared asset that other tests read.
    SkinDataSO catalogue = *Asset<SkinDataSO>("skins/bg");
    catalogue.skins.push_back(catalogue.skins[1]);
    EXPECT_TRUE(catalogue.CheckNameRepeat());
    EXPECT_EQ(catalogue._warningInfo, "存在重复皮肤名字：Snow");
}

}  // namespace
