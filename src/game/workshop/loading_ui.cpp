/*
 * Shows and hides the overlay and draws its bar from a fraction between 0 and 1, either polled
 * from a request each frame or passed to UpdateUI.
 */
#include "game/workshop/loading_ui.h"

#include "engine/net/http_request.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void LoadingUI::Describe(Type<LoadingUI>& type) {
    REFLECT(type, progressBar, progressValue, progressState, UpdateUI, EndLoading);
}

void LoadingUI::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void LoadingUI::Update() {
    // The request is watched, not kept alive; once it is gone the bar stays where it was.
    if (const auto request = req.lock()) {
        ShowProgress(request->DownloadProgress());
    }
}

void LoadingUI::StartLoading(std::weak_ptr<HttpRequest> request) {
    _canvasGroup->SetShown(true);
    req = std::move(request);
}

void LoadingUI::UpdateUI(float value, const std::string& state) {
    ShowProgress(value);
    progressState->text = state;
}

void LoadingUI::EndLoading() {
    _canvasGroup->SetShown(false);
    req.reset();
}

void LoadingUI::ShowProgress(float value) {
    // The cast drops the fraction, so 0.999 shows 99% and 100% waits for a full 1.
    progressValue->text = fmt::format("{}%", static_cast<int>(value * 100));
    progressBar->fillAmount = value;
}
