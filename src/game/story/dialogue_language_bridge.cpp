/*
 * Copies the game's language into a dialogue localization, first a frame after Start and then on
 * each language message. Both ways go through OnChangeLanguage, which translates the name of the
 * standard language. The listener is held from OnEnable to OnDisable.
 */
#include "game/story/dialogue_language_bridge.h"

#include "engine/dialogue/dialogue_localization.h"
#include "engine/localisation/localization.h"
#include "game/core/message_event_center.h"

void DialogueLanguageBridge::Describe(Type<DialogueLanguageBridge>& type) {
    REFLECT(type, _localization, OnChangeLanguage);
}

void DialogueLanguageBridge::Awake() {
    if (!_localization) {
        _localization = GetComponent<DialogueLocalization>();
    }
}

void DialogueLanguageBridge::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnChangeLanguage, this,
                                    &DialogueLanguageBridge::OnChangeLanguage);
}

void DialogueLanguageBridge::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnChangeLanguage, this,
                                       &DialogueLanguageBridge::OnChangeLanguage);
}

Task<> DialogueLanguageBridge::FollowFromNextFrame() {
    // Asks for the current language instead of waiting for a message; the delay puts this write
    // after the first frame's Start calls.
    co_await NextFrame();
    OnChangeLanguage(Localization::Language());
}

void DialogueLanguageBridge::OnChangeLanguage(const std::string& language) {
    // The game knows the standard language by its column name, the dialogue by another value;
    // other names pass unchanged.
    _localization->activeLanguage =
        language == DialogueLocalization::standardColumn ? DialogueLocalization::standard : language;
}
