#pragma once

#include "game/core/prelude.h"

class TipsUI;

/// Tells the player, over whatever screen is showing, that progress or settings could not be saved. It lasts
/// for the whole run. While saves go on failing it speaks again only now and then, and at once after one has
/// worked.
class SaveFailureNotice : public Component {
public:
    float showTime = 6;      ///< Seconds that the warning stays.
    float repeatTime = 300;  ///< Seconds before it repeats itself while nothing has been saved.
    Ref<TipsUI> tips;

    static void Describe(Type<SaveFailureNotice>& type);
    void Awake() override { KeepAcrossScenes(*object); }
    void Update() override;

private:
    int _toldFailures = 0;
    int _goodSavesWhenTold = 0;
    double _toldTime = -1;  ///< Of the last warning, in real seconds; below zero before the first.
};
