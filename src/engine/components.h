#pragma once

namespace engine {

/// Registers the components of every folder, each of which lists its own in its components.cpp.
void RegisterEngineComponents();

void RegisterAnimationComponents();
void RegisterAudioComponents();
void RegisterGeometryComponents();
void RegisterSpaceComponents();
void RegisterNetComponents();
void RegisterPhysicsComponents();
void RegisterInterfaceComponents();
void RegisterRenderComponents();
void RegisterTextComponents();
void RegisterLocalisationComponents();
void RegisterLayoutComponents();
void RegisterInputComponents();
void RegisterDialogueComponents();
void RegisterVideoComponents();

}  // namespace engine
