/*
 * Holds the scene references of a notice but reads none of them: CheckVersionAndAnnounce just logs
 * an error, and OpenPage has no effect.
 */
#pragma once

#include "engine/ui/text.h"
#include "game/core/prelude.h"
#include "game/core/save_data_constance.h"

/// What is left of an earlier notice of updates: it shows nothing.
class LegacyVersionNotice : public Component {
public:
    // The same file name that the map awards are saved under.
    static constexpr const char* saveFile = SaveDataConstance::SaveDataFileName;

    Ref<SceneObject> updateUI;
    Ref<SceneObject> announceUI;
    Ref<Text> textVersion;
    Ref<Text> announceText;

    static void Describe(Type<LegacyVersionNotice>& type) {
        REFLECT(type, updateUI, announceUI, textVersion, announceText, CheckVersionAndAnnounce, OpenPage);
    }

    void CheckVersionAndAnnounce() const { Log::Error("CheckVersionAndAnnounce is not implemented"); }
    void OpenPage() {}
};
