#pragma once

#include <any>
#include <atomic>
#include <mutex>

#include "game/core/prelude.h"

/// The main-thread queue: any thread hands it an action, and it runs the action in its next update.
class Loom : public Component {
public:
    using Action = std::function<void(const std::any& param)>;

    /// Creates the queue, once a run. Call it on the main thread before another thread queues anything.
    static void Initialize();
    /// Main thread only. Null once the queue has been switched off.
    static Loom* ins();
    /// `time` is a delay in game seconds. Without a queue the action is dropped.
    static void QueueOnMainThread(Action action, std::any param = {}, float time = 0);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    /// An action that throws is logged, and the others still run. What they queue waits for the next frame.
    void Update() override;

private:
    struct NoDelayedQueueItem {
        Action action;
        std::any param;
    };

    struct DelayedQueueItem : NoDelayedQueueItem {
        double time;
    };

    void Run(const NoDelayedQueueItem& item) const;

    std::mutex _noDelayLock;
    std::vector<NoDelayedQueueItem> listNoDelayActions;
    std::mutex _delayedLock;
    std::vector<DelayedQueueItem> listDelayedActions;
    std::vector<NoDelayedQueueItem> currentActions;
    std::vector<DelayedQueueItem> currentDelayed;
    std::atomic<double> _now = 0;  ///< The game clock as other threads may read it.
};
