#pragma once

#include "game/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The screen with a bar and a percentage that covers a scene change.
class LoadingWindow : public Component {
public:
    Ref<Image> sliderImg;
    Ref<Text> progress;

    static void Describe(Type<LoadingWindow>& type);
    void Show();
    void SetSlider(float value);
    void Hide() { object->SetActive(false); }

private:
    float _lastValue = 0;
};
