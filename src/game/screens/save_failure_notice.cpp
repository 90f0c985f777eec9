#include "game/screens/save_failure_notice.h"

#include "engine/scene/application.h"
#include "game/core/vornic_expansion.h"
#include "game/screens/tips_ui.h"

void SaveFailureNotice::Describe(Type<SaveFailureNotice>& type) {
    REFLECT(type, showTime, repeatTime, tips, _toldFailures, _goodSavesWhenTold, _toldTime);
}

// In a folder that cannot be written every leaf fails to save, and a warning at each one would bury the game.
void SaveFailureNotice::Update() {
    if (App().failedSaves == _toldFailures) {
        return;
    }
    _toldFailures = App().failedSaves;
    const bool isRepeat = _toldTime >= 0 && App().goodSaves == _goodSavesWhenTold &&
                          Time::UnscaledNow() - _toldTime < repeatTime;
    if (!isRepeat) {
        _goodSavesWhenTold = App().goodSaves;
        _toldTime = Time::UnscaledNow();
        tips->Show(VornicExpansion::GetTranslationText("通用UI/无法保存"), showTime);
    }
}
