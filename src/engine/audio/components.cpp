/*
 * Registers the audio components when RegisterEngineComponents asks for them.
 */
#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterAudioComponents() {
    Register<AudioSource>();
}

}  // namespace engine
