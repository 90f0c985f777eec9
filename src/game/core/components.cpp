/*
 * Registers the core component types in one call; a new one has to join the list to be registered
 * here.
 */
#include "game/components.h"

#include "game/core/audio_control.h"
#include "game/core/boot.h"
#include "game/core/loading_window.h"
#include "game/core/localization_manager.h"
#include "game/core/loom.h"
#include "game/core/my_click_event.h"
#include "game/core/scene_controller.h"

void RegisterCoreComponents() {
    Register<AudioControl, Boot, LoadingWindow, LocalizationManager, Loom, MyClickEvent, SceneController>();
}
