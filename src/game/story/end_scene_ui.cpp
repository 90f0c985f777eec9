/*
 * Sets the closing words with no character visible, then runs one sequence: a wait, two texts
 * fading out together, and the words appearing at an even pace. With the times below, typing
 * begins at second 4 and ends at second 14.
 */
#include "game/story/end_scene_ui.h"

#include "engine/animation/tween.h"
#include "engine/localisation/localization.h"
#include "engine/ui/text.h"

namespace {

constexpr float waitTime = 3;
constexpr float fadeTime = 1;
constexpr float typingTime = 10;

}  // namespace

void EndSceneUI::Describe(Type<EndSceneUI>& type) {
    REFLECT(type, text1, text2, text3, video);
}

void EndSceneUI::Start() {
    text3->text = Localization::Get("结局/结语");
    text3->visibleCharacters = 0;
    // The character count is read here, so the text must be set before. For 50 characters, 2
    // seconds of typing show 10.
    const Tween typing = TweenValue(
        this, [] { return 0.f; }, [this](float count) { text3->visibleCharacters = RoundToInt(count); },
        static_cast<float>(text3->CharacterCount()), typingTime);
    Sequence(this)
        .AppendInterval(waitTime)
        .Append(TweenFade(this, *text1, 0, fadeTime))
        .Join(TweenFade(this, *text2, 0, fadeTime))
        .Append(typing.SetEase(Ease::Linear));
}
