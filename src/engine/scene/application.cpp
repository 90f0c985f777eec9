/*
 * Passes addresses to the host's opener, if one is set, and tells the world's components about a
 * pause only when the state changes.
 */
#include "engine/scene/application.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine {

void Application::OpenUrl(const std::string& url) const {
    Log::Info("opening {}", url);
    if (urlOpener) {
        urlOpener(url);
    }
}

void Application::SetPaused(bool paused) {
    // The new state is stored before the broadcast, so `IsPaused` already agrees with it.
    if (std::exchange(_paused, paused) != paused) {
        Service<World>().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    }
}

Application& App() {
    return Service<Application>();
}

}  // namespace engine
