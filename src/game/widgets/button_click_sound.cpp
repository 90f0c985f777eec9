/*
 * Turns a press into the click effect of the audio control, if one exists.
 */
#include "game/widgets/button_click_sound.h"

#include "game/core/audio_control.h"

void ButtonClickSound::Play() {
    if (AudioControl* audio = AudioControl::Existing()) {
        audio->ChangeSoundEffectIntoClick();
    }
}
