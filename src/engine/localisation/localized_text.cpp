/*
 * Writes a key's translation into the text component of the same object. Awake subscribes to
 * Localization's change event and writes once; a language change, a reload or a new key then
 * writes again through Refresh.
 */
#include "engine/localisation/localized_text.h"

#include "engine/localisation/localization.h"
#include "engine/text/text_block.h"

namespace engine {

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Property<&LocalizedText::GetKey, &LocalizedText::SetKey>("key");
    REFLECT(type, SetKey);
}

void LocalizedText::Awake() {
    Localization::Changed().AddListener(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::SetKey(const std::string& key) {
    // An empty key is accepted and leaves the last text standing, as Refresh then returns early.
    if (!key.empty()) {
        Localization::RequireKey(key);
    }
    _key = key;
    // Before Awake it is enough to store the key, since Awake refreshes.
    if (IsAwake()) {
        Refresh();
    }
}

void LocalizedText::Refresh() {
    if (_key.empty()) {
        return;
    }
    TextBlock* target = GetComponent<TextBlock>();
    if (!target) {
        throw DataError("its object has no text");
    }
    target->text = Localization::Get(_key);
}

}  // namespace engine
