#include "game/screens/save_failure_notice.h"

#include "engine/scene/application.h"
#include "game/core/vornic_expansion.h"
#include "game/screens/tips_ui.h"

void SaveFailureNotice::Describe(Type<SaveFailureNotice>& type) {
    REFLECT(type, showTime, tips, _toldFailures);
}

void SaveFailureNotice::Update() {
    if (App().failedSaves > _toldFailures) {
        _toldFailures = App().failedSaves;
        tips->Show(VornicExpansion::GetTranslationText("通用UI/无法保存"), showTime);
    }
}
