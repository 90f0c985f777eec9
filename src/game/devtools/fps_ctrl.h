#pragma once

#include "game/core/prelude.h"

/// Sets the frame-rate target, and shows the rate that is reached.
class FpsCtrl : public Component {
public:
    int FPS = 60;
    float showTime = 2;  ///< Seconds over which the shown figures are averaged.
    bool ShowFps = false;
    int tempFps = -1;
    float left = 800;  ///< Pixels from the right edge of the screen to the label.

    static void Describe(Type<FpsCtrl>& type);
    void Start() override { Apply(); }
    void Update() override;
    void LateUpdate() override;

    /// A text that is no whole number changes nothing.
    void SetTempFps(const std::string& text);
    void SetFpsByTempFps() { FPS = tempFps; }

private:
    void Apply();

    int _applied = 60;
    int _frames = 0;
    float _seconds = 0;
    std::string _shown;
};
