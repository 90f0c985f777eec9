#pragma once

#include "game/core/prelude.h"

namespace engine {
class Text;
}

/// Fades the ending's two opening texts, then types the closing words.
class EndSceneUI : public Component {
public:
    Ref<Text> text1;
    Ref<Text> text2;
    Ref<Text> text3;
    Ref<Transform> video;  ///< Not used.

    static void Describe(Type<EndSceneUI>& type);
    void Start() override;
};
