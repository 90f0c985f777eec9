#pragma once

#include "game/core/prelude.h"

/// Removes a fragment after a while, fading it out first.
class VanishDelay : public Component {
public:
    float VanishTime = 1;
    float fadeTime = 0.2f;  ///< The last part of that time.

    static void Describe(Type<VanishDelay>& type);
    void Start() override;

    void OnChangeVanishTime() { fadeTime = std::min(fadeTime, VanishTime); }
};
