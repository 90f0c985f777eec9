#include "engine/engine.h"

#include <malloc.h>

#include "engine/components.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stages.h"
#include "engine/scene/world.h"

namespace engine {

Engine::Engine(const Settings& settings) {
    // Left to itself the allocator raises this limit, and then keeps the memory of every backdrop that has
    // gone.
    constexpr int smallestMappedBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, smallestMappedBlock);

    Files::SetDataFolder(settings.dataFolder);
    Assets::SetFolders(settings.assetFolders);
    Time::_state = {};
    Random() = RandomStream(settings.seed);
    App().screenSize = settings.screenSize;
    // Asked for first, these outlive the systems that use them.
    Service<Failures>();
    Service<Stages>();
    Service<World>();
    Service<Scheduler>();
    RegisterEngineComponents();
}

Engine::~Engine() {
    World& world = Service<World>();
    world.Broadcast(&Component::OnApplicationQuit);
    world.Unload(true);
    // Routines without an owner may hold on to any system, so they go before the systems do.
    Service<Scheduler>() = {};
    detail::EndServices();
}

void Engine::Frame(double seconds) {
    constexpr double longestFrame = 0.25;
    World& world = Service<World>();
    Scheduler& scheduler = Service<Scheduler>();
    Stages& stages = Service<Stages>();

    Time::BeginFrame(std::clamp(seconds, 0.0, longestFrame));
    stages.Run(Stage::Input);
    Scenes::Advance();
    world.RunStarts();
    stages.Run(Stage::Interface);

    while (Time::NextStep()) {
        world.RunUpdates(Hook::FixedUpdate);
        stages.Run(Stage::Physics);
    }

    world.RunUpdates(Hook::Update);
    scheduler.RunCalls();
    scheduler.ResumeRoutines(Pause::Point::AfterUpdate);
    stages.Run(Stage::Tweens);
    stages.Run(Stage::Animation);
    world.RunUpdates(Hook::LateUpdate);
    world.Bury();

    stages.Run(Stage::Layout);
    stages.Run(Stage::Effects);
    stages.Run(Stage::Draw);
    scheduler.ResumeRoutines(Pause::Point::EndOfFrame);
    world.Bury();
}

}  // namespace engine
