/*
 * Opens a weather gallery for each case, puts a drop in it in a given form and place, lets game
 * time pass and then reads the drop's health, position or list of lights. Start opens the scene
 * again, so damage from one case doesn't carry into the next, and a drop from an earlier Start
 * shouldn't be used after it.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "game/devices/weather/damage_light.h"
#include "support/sandbox.h"

namespace {

class Weather : public Sandbox {
protected:
    PlayerFSM& Start(StateType form, Vec2 place) {
        Open("weather_gallery");
        Drop().TransitionState(form, true);
        Drop().transform->SetPosition(place);
        return Drop();
    }
};

TEST_F(Weather, LightHurtsGasExceptInAShadow) {
    for (const auto& [x, health] : {std::pair{10.f, 1}, {6.5f, 2}, {13.f, 2}}) {
        PlayerFSM& drop = Start(Gas, {x, 1});
        Wait(0.5);
        EXPECT_EQ(drop.parameter.health, health) << x;
    }
}

TEST_F(Weather, AShadowGoesWithItsPlatformAndCutsTheLight) {
    PlayerFSM& drop = Start(Gas, {13, 1});
    const auto isRed = [](Vec2 place) {
        // One pixel is cropped from the screen at the spot where the world place is drawn; more
        // red than blue counts as lit.
        const Vec2Int pixel(Camera::Main()->WorldToScreenPoint(place));
        const Pixel color = Service<Display>().ReadScreen().Cropped(pixel, {1, 1}).At(0, 0);
        return color.r > color.b;
    };
    Wait(0.5);
    EXPECT_TRUE(isRed({9, 4.5f}));
    EXPECT_FALSE(isRed({12, 4.5f}));
    EXPECT_EQ(drop.parameter.health, 2);
    Wait(1.1);
    EXPECT_EQ(drop.parameter.health, 1);
    EXPECT_FALSE(isRed({9, 4.5f}));
}

TEST_F(Weather, ALightKeepsTrackOfEveryDrop) {
    PlayerFSM& leaver = Start(Water, {9, 1});
    Wait(0.1);
    PlayerFSM& stayer = *Spawn("Drop", {11, 1}).GetComponent<PlayerFSM>();
    Wait(0.1);
    leaver.transform->SetPosition(Vec2(0, 1));
    // The waits add up with the 0.2 seconds before them to 3.1, 3.5, 6.6 and 7 seconds, so the
    // light goes out between 3.1 and 3.5 and is back by 7.
    for (const auto& [seconds, lit] : {std::pair{2.9, 1u}, {0.4, 0u}, {3.1, 0u}, {0.4, 1u}}) {
        Wait(seconds);
        EXPECT_EQ(stayer.DamageLights.size(), lit);
        EXPECT_TRUE(leaver.DamageLights.empty());
    }
}

TEST_F(Weather, WindBlowsOnlyGasAndNotBehindABox) {
    for (const auto& [form, y, isBlown] :
         {std::tuple{Gas, 4.f, true}, {Gas, 0.8f, false}, {Ice, 4.f, false}}) {
        PlayerFSM& drop = Start(form, {-8, y});
        Wait(0.5);
        EXPECT_EQ(drop.GetPlayerPos().x > -7.9f, isBlown) << EnumName(form) << y;
    }
}

TEST_F(Weather, RainHurtsExceptUnderALedge) {
    for (const auto& [x, isHurt] : {std::pair{20.5f, true}, {24.f, false}}) {
        PlayerFSM& drop = Start(Water, {x, 0.62f});
        EXPECT_EQ(WaitUntil([&] { return drop.parameter.health < 2; }, 5), isHurt) << x;
    }
}

}  // namespace
