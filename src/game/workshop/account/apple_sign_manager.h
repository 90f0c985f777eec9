#pragma once

#include "game/core/singletons.h"

/// Holds the place of a sign-in through Apple. The first copy lasts for the run, and does nothing.
class AppleSignManager : public SceneSingleton<AppleSignManager> {
public:
    void Awake() override { CheckInstance() ? KeepAcrossScenes(*object) : Destroy(*object); }
};
