#pragma once

#include "engine/storage/save_file.h"
#include "game/core/save_data_constance.h"
#include "game/level/level_manager.h"

/// Hides its object until the player has entered a level to continue with.
class ContinueButton : public Component {
public:
    void Start() override {
        object->SetActive(
            SaveFile::KeyExists(LevelManager::NowLevelStateKey, SaveDataConstance::SaveDataFileName));
    }
};
