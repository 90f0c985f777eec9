#pragma once

#include "game/core/prelude.h"

namespace engine {
class CanvasGroup;
class HttpRequest;
class Image;
class Text;
}  // namespace engine

/// The overlay of an upload, a download or a map's start. While it shows, nothing behind it can be touched.
class LoadingUI : public Component {
public:
    Ref<Image> progressBar;
    Ref<Text> progressValue;
    Ref<Text> progressState;

    static void Describe(Type<LoadingUI>& type);
    void Awake() override;
    void Update() override;

    /// With a request, it follows that download; without, the caller calls `UpdateUI`.
    void StartLoading(std::weak_ptr<HttpRequest> request = {});
    void UpdateUI(float value, const std::string& state);
    void EndLoading();

private:
    void ShowProgress(float value);

    Ref<CanvasGroup> _canvasGroup;
    std::weak_ptr<HttpRequest> req;
};
