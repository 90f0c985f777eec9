#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps its object's `Text` or `WorldText` at a key's text in the current language, from its `Awake` on.
/// Without a key it does nothing.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);
    void Awake() override;

    /// Data's "key".
    const std::string& GetKey() const { return _key; }
    /// Throws DataError for a key that the table does not hold.
    void SetKey(const std::string& key);

private:
    void Refresh();

    std::string _key;
};

}  // namespace engine
