/*
 * Stops the level timer, compares the run with the stored best and keeps the lower time. Start
 * does this first, because RefeshScore, a second later, passes on the `bestTime` that StopTime
 * leaves behind.
 */
#include "game/screens/time_rank_ui_manager.h"

#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/core/time_text.h"
#include "game/level/level_manager.h"

void TimeRankUIManager::Describe(Type<TimeRankUIManager>& type) {
    REFLECT(type, isDebug, bestTimeIcon, levelTimeText, bestTimeText, time, bestTime, isBestTimeNow,
            mTimeRankItem, timeRankList, levelNumber, normalText, timeRankArea);
    REFLECT(type, StopTime, UpdateMyTime, UpdateRankTime, UpdateScore, RefeshScore, ClearMyData);
}

void TimeRankUIManager::Start() {
    StopTime();
    UpdateMyTime();
    UpdateRankTime();
    Invoke(&TimeRankUIManager::RefeshScore, 1);
}

void TimeRankUIManager::StopTime() {
    constexpr int hundredthsSize = 60;
    LevelManager& level = LevelManager::Instance();
    level.TimeStop();
    time = level.time;

    const std::string key = fmt::format("Level_{}_Time", level._sceneState);
    // Without a stored time `noRecord` stands in, so a first run of 42.5 is below 9999999 and
    // becomes the best.
    bestTime = Preferences::GetFloat(key, noRecord);
    Log::Info("历史最佳时间：{}", bestTime);
    // An equal time is not a new best, and the icon stays off.
    isBestTimeNow = time < bestTime;
    if (isBestTimeNow) {
        bestTimeIcon->SetActive(true);
        bestTime = time;
    }
    levelTimeText->text = TimeText(time, hundredthsSize);
    if (bestTimeText) {
        bestTimeText->text = TimeText(bestTime);
    }

    // The label above already shows the real best; what is stored from here on is `noRecord`.
    if (isDebug) {
        bestTime = noRecord;
    } else if (bestTime == 0) {
        // Returning here keeps a 0 from being stored, which no later run could beat.
        Log::Info("错误：bestTime为0");
        return;
    }
    Preferences::SetFloat(key, bestTime);
    UpdateScore(level._sceneState, bestTime);
}

void TimeRankUIManager::RefeshScore() {
    UpdateMyTime();
    UpdateRankTime();
    UpdateScore(LevelManager::Instance()._sceneState, bestTime);
}

void TimeRankUIManager::ClearMyData() {
    UpdateScore(LevelManager::Instance()._sceneState, noRecord);
}
