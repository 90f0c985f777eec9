#pragma once

#include "engine/core/files.h"
#include "game/core/prelude.h"

/// What is left of an earlier cloud save: it moves nothing. `services::CloudSave` has taken its place.
class LegacyCloudSave : public Component {
public:
    std::string saveFileName;  ///< A full path from the first frame on.

    static void Describe(Type<LegacyCloudSave>& type) {
        REFLECT(type, saveFileName, Save, Load, SetSaveText);
    }
    void Start() override { saveFileName = Files::Resolve(saveFileName).string(); }

    void Save() const {
        if (Files::Exists(saveFileName)) {
            Log::Error("Save is not implemented");
        } else {
            Log::Info("不存在存档");
        }
    }
    void Load() const { Log::Error("Load is not implemented"); }
    void SetSaveText() {}
};
