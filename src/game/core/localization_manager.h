#pragma once

#include "game/core/singletons.h"

/// Switches the game's language. The first one made lasts for the run, and begins it in the language that the
/// player chose last time, or else in the system's.
class LocalizationManager : public SceneSingleton<LocalizationManager> {
public:
    std::string targetLanguage;

    static void Describe(Type<LocalizationManager>& type);
    void Awake() override;

    /// Remembers the choice, and broadcasts OnChangeLanguage even for a name that the table does not hold.
    void SetLanguage(const std::string& language);
    /// Reads the sources below this object again.
    void UpdateAllCsv();
    std::vector<std::string> GetCurrentLanguages() const;
    std::string CurrentLanguage() const;
};
