#pragma once

#include <string>

#include "game/core/prelude.h"

/// One official level's saved progress.
struct LevelStateData {
    int sceneIndex = 0;
    bool unlock = false;
    bool clear = false;

    static void Describe(Type<LevelStateData>& type) { REFLECT(type, sceneIndex, unlock, clear); }
};

/// One allowed-form switch. A level has three, in the order of `formsByButton`.
struct StateItem {
    std::string name;
    bool b = true;  ///< The form is allowed.

    static void Describe(Type<StateItem>& type) { REFLECT(type, name, b); }
};
