/*
 * Connects the localisation library with the stored language choice and the game's messages. Awake
 * restores the language, and SetLanguage changes, stores and announces it.
 */
#include "game/core/localization_manager.h"

#include "engine/localisation/csv_source.h"
#include "engine/localisation/localization.h"
#include "engine/storage/preferences.h"
#include "game/core/message_event_center.h"

namespace {

constexpr const char* languageKey = "Language";

}  // namespace

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
    REFLECT(type, targetLanguage, SetLanguage, UpdateAllCsv, GetCurrentLanguages);
    type.Property<&LocalizationManager::CurrentLanguage>("language");
}

void LocalizationManager::Awake() {
    // A later instance removes its whole object and leaves the current language alone.
    if (!CheckInstance()) {
        Destroy(*object);
        return;
    }
    KeepAcrossScenes(*object);
    // Calls the library directly, so a language taken from the system is not stored as the
    // player's choice.
    Localization::SetLanguage(Preferences::GetString(languageKey, Localization::SystemLanguage()));
}

void LocalizationManager::SetLanguage(const std::string& language) {
    Localization::SetLanguage(language);
    // Stores the language that the library reports after the change, whereas the broadcast carries
    // the requested name.
    Preferences::SetString(languageKey, Localization::Language());
    MessageEventCenter::Broadcast(MessageType::OnChangeLanguage, language);
}

void LocalizationManager::UpdateAllCsv() {
    for (CsvSource* source : GetComponentsInChildren<CsvSource>()) {
        source->Reload();
    }
}

std::vector<std::string> LocalizationManager::GetCurrentLanguages() const {
    return Localization::Languages();
}

std::string LocalizationManager::CurrentLanguage() const {
    return Localization::Language();
}
