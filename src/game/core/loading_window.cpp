/*
 * Drives the loading bar and its percentage from a single fraction between 0 and 1.
 */
#include "game/core/loading_window.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

void LoadingWindow::Describe(Type<LoadingWindow>& type) {
    REFLECT(type, sliderImg, progress, _lastValue, Show, SetSlider, Hide);
}

void LoadingWindow::Show() {
    SetSlider(0);
    object->SetActive(true);
}

void LoadingWindow::SetSlider(float value) {
    // Repeated values are skipped, which spares rebuilding the text. A value of 0.456 shows as
    // 46%.
    if (value != _lastValue && sliderImg && progress) {
        sliderImg->fillAmount = value;
        progress->text = fmt::format("{}%", RoundToInt(value * 100));
        _lastValue = value;
    }
}
