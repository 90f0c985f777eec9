/*
 * Registers Transform directly and then has each folder's own function register the rest. A new
 * folder needs its function declared in the header and called here, or its components stay
 * unregistered.
 */
#include "engine/components.h"

#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace engine {

void RegisterEngineComponents() {
    Register<Transform>();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterGeometryComponents();
    RegisterSpaceComponents();
    RegisterNetComponents();
    RegisterPhysicsComponents();
    RegisterInterfaceComponents();
    RegisterLayoutComponents();
    RegisterRenderComponents();
    RegisterTextComponents();
    RegisterLocalisationComponents();
    RegisterInputComponents();
    RegisterDialogueComponents();
    RegisterVideoComponents();
}

}  // namespace engine
