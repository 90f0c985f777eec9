#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Finds a flowchart's lines in the localisation table, in a language of its own.
class DialogueLocalization : public Component {
public:
    static constexpr const char* standard = "Standard";  ///< The language that the lines were written in.
    static constexpr const char* standardColumn = "Chinese";

    std::string activeLanguage = standard;

    static void Describe(Type<DialogueLocalization>& type);

    /// Prefers "key.keyboard", "key.gamepad" or "key.touch", for the device that was used last.
    std::string Line(const std::string& key) const;
};

}  // namespace engine
