#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Plays the effects of config/haptics.json as rumble on the connected gamepads. A new effect replaces the
/// one that is playing. One that is not listed throws DataError.
class HapticSource : public Component {
public:
    std::string lastPlayed;  ///< A clip's name or a preset's number. Nothing plays while haptics are off.

    static void Describe(Type<HapticSource>& type);

    void PlayPreset(int preset);
    void PlayClip(const std::string& clip);

    /// One switch for the whole run; on at first.
    static void SetHapticsEnabled(bool enabled);
    static bool HapticsEnabled();
};

}  // namespace engine
