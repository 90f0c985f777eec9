/*
 * Passes a frame-rate target to the application and draws the measured average. Update compares
 * FPS with the value last applied, so a plain write to the field takes effect at the next update.
 * LateUpdate gathers frames and seconds while the label is on.
 */
#include "game/devtools/fps_ctrl.h"

#include <charconv>

#include "engine/scene/application.h"
#include "engine/text/immediate_labels.h"

void FpsCtrl::Describe(Type<FpsCtrl>& type) {
    REFLECT(type, FPS, showTime, ShowFps, tempFps, left, _shown, SetTempFps, SetFpsByTempFps);
}

void FpsCtrl::Apply() {
    _applied = FPS;
    App().targetFrameRate = FPS;
}

void FpsCtrl::Update() {
    if (FPS != _applied) {
        Apply();
    }
}

void FpsCtrl::LateUpdate() {
    constexpr float top = 10;
    constexpr float side = 100;
    constexpr float fontSize = 40;
    if (!ShowFps) {
        return;
    }
    ++_frames;
    _seconds += Time::Delta();
    if (_seconds >= showTime) {
        // Both counters are emptied as they are read, which begins the next span. 120 frames in 2
        // seconds give 16.7 ms and 60 frames a second.
        const float frameTime = std::exchange(_seconds, 0) / static_cast<float>(std::exchange(_frames, 0));
        _shown = fmt::format(" 平均渲染间隔：{:.1f} ms ({:.0f} 帧每秒)", frameTime * 1000, 1 / frameTime);
    }
    Service<ImmediateLabels>().Add({static_cast<float>(App().screenSize.x) - left, top}, Vec2(side), _shown,
                                   fontSize, Color::Black());
}

void FpsCtrl::SetTempFps(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text: "60x" stops early and is refused, and an empty text
    // gives an error.
    if (const auto [stop, error] = std::from_chars(text.data(), end, number);
        error == std::errc() && stop == end) {
        tempFps = number;
    }
}
