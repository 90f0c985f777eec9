#pragma once

#include "game/core/prelude.h"

namespace engine {
class Text;
}

/// Stops the timer at a level's end, shows the run's time, and keeps the level's best.
class TimeRankUIManager : public Component {
public:
    static constexpr float noRecord = 9999999;

    bool isDebug = false;           ///< Every run clears the record.
    Ref<SceneObject> bestTimeIcon;  ///< Marks a new record.
    Ref<Text> levelTimeText;
    Ref<Text> bestTimeText;
    float time = 0;
    float bestTime = 0;
    bool isBestTimeNow = false;

    // The layout of an online ranking, which nothing fills.
    Template mTimeRankItem;
    Ref<Transform> timeRankList;
    Ref<Text> levelNumber;
    Ref<SceneObject> normalText;
    Ref<SceneObject> timeRankArea;

    static void Describe(Type<TimeRankUIManager>& type);
    void Awake() override { bestTimeIcon->SetActive(false); }
    void Start() override;
    void StopTime();

    // Where an online ranking would plug in.
    void UpdateMyTime() { Log::Error("UpdateMyTime is not implemented"); }
    void UpdateRankTime() { Log::Error("UpdateRankTime is not implemented"); }
    void UpdateScore(int /*lvl*/, float /*passtime*/) { Log::Error("UpdateScore is not implemented"); }
    void RefeshScore();
    void ClearMyData();
};
