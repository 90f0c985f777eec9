/*
 * Looks up a line under a key made for the device used last, or else under the plain key.
 */
#include "engine/dialogue/dialogue_localization.h"

#include "engine/input/input.h"
#include "engine/localisation/localization.h"

namespace engine {
namespace {

const char* SuffixOf(DeviceKind device) {
    return device == DeviceKind::Keyboard  ? ".keyboard"
           : device == DeviceKind::Gamepad ? ".gamepad"
                                           : ".touch";
}

}  // namespace

void DialogueLocalization::Describe(Type<DialogueLocalization>& type) {
    REFLECT(type, activeLanguage);
}

std::string DialogueLocalization::Line(const std::string& key) const {
    // After use of a gamepad, "door" becomes "door.gamepad" if the table has that key, and stays
    // "door" if not.
    const std::string variant = key + SuffixOf(Input::LastUsed());
    return Localization::GetIn(activeLanguage == standard ? standardColumn : activeLanguage,
                               Localization::HasKey(variant) ? variant : key);
}

}  // namespace engine
