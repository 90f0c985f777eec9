/*
 * Looks up a named effect in the haptics file and hands its steps to the shared Rumble service,
 * which holds both the playing effect and the on/off switch. Presets and clips differ in the
 * section they are looked up in.
 */
#include "engine/input/haptic_source.h"

#include "engine/core/assets.h"
#include "engine/input/rumble.h"
#include "engine/reflection/reflect.h"

namespace engine {
namespace {

void PlayEffect(HapticSource& source, std::string_view section, const std::string& name) {
    constexpr std::string_view file = "config/haptics.json";
    const Value& library = Assets::Json(file);
    std::vector<RumbleStep> steps;
    try {
        // Read before the switch is checked, so an unlisted effect throws even while haptics are
        // off.
        steps = FromValue<std::vector<RumbleStep>>(library.At(section).At(name));
    } catch (const DataError& error) {
        throw error.In(section).In(file);
    }
    if (HapticSource::HapticsEnabled()) {
        Service<Rumble>().Play(std::move(steps));
        source.lastPlayed = name;
    }
}

}  // namespace

void HapticSource::Describe(Type<HapticSource>& type) {
    REFLECT(type, lastPlayed, PlayPreset, PlayClip);
    type.Property<&HapticsEnabled, &SetHapticsEnabled>("hapticsEnabled");
}

void HapticSource::PlayPreset(int preset) {
    // Preset 3 is looked up under the key "3".
    PlayEffect(*this, "presets", std::to_string(preset));
}

void HapticSource::PlayClip(const std::string& clip) {
    PlayEffect(*this, "clips", clip);
}

void HapticSource::SetHapticsEnabled(bool enabled) {
    Service<Rumble>().isEnabled = enabled;
}

bool HapticSource::HapticsEnabled() {
    return Service<Rumble>().isEnabled;
}

}  // namespace engine
