/*
 * Lets any thread hand work to the main thread. QueueOnMainThread puts an action in the immediate
 * or the delayed list, each under its own lock, and Update takes out what is due and runs it. A
 * separate shared lock guards the instance pointer.
 */
#include "game/core/loom.h"

#include <shared_mutex>
#include <thread>

#include "engine/core/guard.h"

namespace {

struct LoomRun {
    bool isInitialized = false;
};

const std::thread::id mainThread = std::this_thread::get_id();

/// Held, shared, for as long as another thread uses the queue, so that the queue cannot end under it.
std::shared_mutex queueLifetime;
Loom* _ins = nullptr;

}  // namespace

void Loom::Initialize() {
    // The flag stays set after the Loom has gone, so no second one is created and ins() can return
    // null.
    if (!std::exchange(Service<LoomRun>().isInitialized, true)) {
        KeepAcrossScenes(*CreateObject("Loom").AddComponent<Loom>().object);
    }
}

Loom* Loom::ins() {
    Initialize();
    return _ins;
}

void Loom::QueueOnMainThread(Action action, std::any param, float time) {
    // Only the main thread may create the Loom. It also refreshes the time here, while other
    // threads count a delay from the last recorded one.
    if (std::this_thread::get_id() == mainThread && ins()) {
        _ins->_now = Time::Now();
    }
    const std::shared_lock lifetime(queueLifetime);
    // Without a live Loom the action is dropped.
    if (!_ins) {
        return;
    }
    NoDelayedQueueItem item{std::move(action), std::move(param)};
    if (time != 0) {
        const std::lock_guard lock(_ins->_delayedLock);
        _ins->listDelayedActions.push_back({std::move(item), _ins->_now + time});
    } else {
        const std::lock_guard lock(_ins->_noDelayLock);
        _ins->listNoDelayActions.push_back(std::move(item));
    }
}

void Loom::Awake() {
    // A Loom placed in a scene also sets the flag, which keeps Initialize from adding another.
    Service<LoomRun>().isInitialized = true;
    _now = Time::Now();
    const std::lock_guard lifetime(queueLifetime);
    _ins = this;
}

void Loom::OnDisable() {
    // The exclusive lock waits until every thread that is queueing has finished.
    const std::lock_guard lifetime(queueLifetime);
    if (_ins == this) {
        _ins = nullptr;
    }
}

void Loom::Update() {
    _now = Time::Now();
    {
        const std::lock_guard lock(_noDelayLock);
        // Swapping keeps the lock short, and the actions run outside it. An action may therefore
        // queue another, which waits for the next Update.
        currentActions.swap(listNoDelayActions);
    }
    {
        const std::lock_guard lock(_delayedLock);
        const auto isDue = [](const DelayedQueueItem& item) { return item.time <= Time::Now(); };
        std::ranges::copy_if(listDelayedActions, std::back_inserter(currentDelayed), isDue);
        std::erase_if(listDelayedActions, isDue);
    }
    for (const auto& item : currentActions) {
        Run(item);
    }
    for (const auto& item : currentDelayed) {
        Run(item);
    }
    currentActions.clear();
    currentDelayed.clear();
}

void Loom::Run(const NoDelayedQueueItem& item) const {
    Guard(GetHandle(), [&] { item.action(item.param); });
}
