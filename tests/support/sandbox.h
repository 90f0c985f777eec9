#pragma once

#include "engine/scene/scenes.h"
#include "game/components.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/progression/life_leaf_manager.h"
#include "support/engine_test.h"

/// The whole game, booted, in a level with flat ground whose top is y = 0 from x = -50 to 50, and one drop at
/// x = 0.
class Sandbox : public EngineTest {
protected:
    using enum StateType;

    Sandbox() { Open("sandbox"); }

    /// Goes to a scene by way of the boot scene, and lets its drop settle. Also for use after `Restart`.
    void Open(std::string_view scene) {
        RegisterGameComponents();
        Drive("clock \"2030-01-01 12:00:00\"");
        if (!FindObject("SceneController")) {
            Scenes::LoadNow(0);
        }
        Scenes::LoadNow(scene);
        Wait(0.2);
    }

    static PlayerFSM& Drop() { return *LevelManager::Instance().FirstDrop(); }
    static int Leaves() { return LifeLeafManager::Instance().lifeLeafCount; }

    /// Starts the sandbox afresh, with the drop in this form.
    PlayerFSM& FreshDrop(StateType form = Water) {
        Open("sandbox");
        Drop().TransitionState(form, true);
        return Drop();
    }

    static SceneObject& Spawn(const Template& source, Vec2 position) { return Instantiate(source, position); }
};

inline void PrintTo(StateType form, std::ostream* out) {
    *out << EnumName(form);
}
