#pragma once

#include "game/core/prelude.h"

class TipsUI;

/// Tells the player, over whatever screen is showing, that progress or settings could not be saved. It lasts
/// for the whole run, and speaks again after each new failure.
class SaveFailureNotice : public Component {
public:
    float showTime = 6;  ///< Seconds that the warning stays.
    Ref<TipsUI> tips;

    static void Describe(Type<SaveFailureNotice>& type);
    void Awake() override { KeepAcrossScenes(*object); }
    void Update() override;

private:
    int _toldFailures = 0;
};
