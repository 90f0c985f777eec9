/*
 * Covers the intro film, spoken lines and the moving or resizing pieces of interface text. Scenes
 * are mostly built from small JSON snippets, changed through driven commands and measured a set
 * time later. Many of the checks concern one moment: nothing may show through, jump or react a
 * frame too late.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/core/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_decoder.h"
#include "game/core/audio_control.h"
#include "support/sandbox.h"

namespace {

using Story = Sandbox;

TEST_F(Story, TheIntroHoldsTheLevelUntilItEndsOrIsSkipped) {
    // Each way of ending gets a round. The last one touches nothing: with the second already spent
    // below, 13.1 s is just enough for the film's 14 s to run out.
    for (const char* ending : {"tap Skip", "key press Escape", "key press Return", "key press Space",
                               "pad 0 connect\npad 0 press Start", "until StoryStartUI.count == 0 13.1"}) {
        SCOPED_TRACE(ending);
        // A new drop each time, as the round before has moved the old one.
        FreshDrop();
        AudioControl::Instance().SetMusicVolume(0.1f);
        Spawn("StoryStart", {});
        Drive("frames 2\nkey down D\nkey press J\nwait 1\nkey up D\nexpect PlayerFSM.position.x ~ 0");
        // The intro silences the mixer only. The stored volume must stay at 0.1, or a player who
        // quits during the film would find the music off.
        EXPECT_NEAR(AudioMixer::GetFloat(AudioControl::MusicVolumeKey), -80, 0.01);
        EXPECT_EQ(Preferences::GetFloat(AudioControl::MusicVolumeKey), 0.1f);

        Drive(ending);
        // The key that ends the intro must do nothing else: Escape may not open the pause panel,
        // nor Space make the drop jump. The J pressed during the film may not have changed the
        // form, and the level's clock must not have run meanwhile.
        Drive(R"(frames 4
                 expect StoryStartUI.count == 0
                 expect PausePanel:Transform.active == false
                 expect PlayerFSM.parameter.stateNow == "Water"
                 expect PlayerFSM.position.y < 0.7
                 expect LevelManager.time < 0.2
                 key down D
                 until PlayerFSM.position.x > 1 1
                 key up D)");
        // The volume of 0.1 in decibels: 20 * log10(0.1) = -20.
        EXPECT_NEAR(AudioMixer::GetFloat(AudioControl::MusicVolumeKey), -20, 0.01);
    }
}

TEST_F(Story, ALineThatCutsInTakesTheBoxAtOnce) {
    // Two lines said one after the other never show through each other.
    Drive(R"(spawn Dialogue 3 0 First
             set First:SayCommand.keys ["关卡1/树"]
             spawn Dialogue 8 0 Second
             set Second:SayCommand.keys ["关卡1/远方"]
             key down D
             until First/Speech:CanvasGroup.alpha == 1 2
             until Second:Flowchart._isExecuting == true 3
             expect First/Speech:CanvasGroup.alpha == 0
             expect Second/Speech:CanvasGroup.alpha == 1
             key up D)");
}

TEST_F(Story, TheFilmDecodesInItsOwnColoursAndOtherBytesAreRefused) {
    const std::string film = Assets::Read("video/intro.ogv");
    VideoDecoder decoder(film);
    EXPECT_EQ(decoder.FrameCount() / decoder.FramesPerSecond(), 14);
    // A pixel near the corner may be off by 6, since the film's compression is lossy. Red and blue
    // lie 36 apart, so swapping them would still fail.
    const Pixel veil = decoder.Frame(decoder.FrameCount()).At(5, 5);
    EXPECT_NEAR(veil.r, 0x0C, 6);
    EXPECT_NEAR(veil.g, 0x1B, 6);
    EXPECT_NEAR(veil.b, 0x30, 6);
    // Empty input, plain text and the mere beginning of a real film must each end in an error, and
    // not in a film without frames.
    for (const std::string& bytes : {std::string(), std::string("no film"), film.substr(0, 200)}) {
        EXPECT_THROW(VideoDecoder{bytes}, DataError);
    }
}

TEST_F(Story, AMarqueeScrollsOnlyWhatDoesNotFit) {
    Build(
        R"({ "template": "ScreenCanvas", "children": [ { "RectTransform": { "size": [200, 50] }, "children": [
               { "name": "Banner", "RectTransform": {}, "Text": { "text": "Hi" }, "TmpMarqueeEffect": {} } ] } ] })");
    const RectTransform& banner = RectTransform::Of(*FindObject("Banner"));
    const auto left = [&] { return banner.AnchoredPosition().x; };
    Wait(1);
    // Text that fits stays centred, with its left end half its own width from the middle.
    EXPECT_NEAR(left(), -banner.Width() / 2, 0.01);

    Drive("set Banner:Text.text \"Far too long for its box\"\nwait 1");
    // The box reaches from -100 to 100 with a margin of 20, so scrolling text starts at -80. After
    // the second it has moved 20 further left.
    EXPECT_NEAR(left(), -100 + 20 - 20, 0.5);
    // The scroll ends when the right end of the text comes inside the right margin, at 80. It then
    // jumps back to its start of -80 within a tenth of a second.
    ASSERT_TRUE(WaitUntil([&] { return left() + banner.Width() < 100 - 20 + 0.5; }, 30));
    EXPECT_TRUE(WaitUntil([&] { return left() > -81; }, 0.1));
}

// As the level's heading does with its name and its timer: the row makes room for new words in the frame that
// shows them, not a frame later, with the words over each other in between.
TEST_F(Story, ARowMakesRoomForAnAutoSizedTextAtOnce) {
    Build(R"({ "template": "ScreenCanvas", "children": [
               { "name": "Strip", "RectTransform": {}, "RowLayout": { "padding": [20, 0], "spacing": 10 },
                 "ContentSizeFitter": { "fitWidth": true }, "children": [
                 { "name": "StripName", "RectTransform": { "size": [0, 60] }, "Text": { "text": "Level 3", "wrap": false },
                   "ContentSizeFitter": { "fitWidth": true } },
                 { "name": "StripClock", "RectTransform": { "size": [0, 60] }, "Text": { "wrap": false },
                   "TmpTextAutoSize": {} } ] } ] })");
    const RectTransform& row = RectTransform::Of(*FindObject("Strip"));
    const RectTransform& name = RectTransform::Of(*FindObject("StripName"));
    const RectTransform& time = RectTransform::Of(*FindObject("StripClock"));
    for (const char* words : {"00:00 <size=18>02</size>", "10:00 <size=18>00</size> and more"}) {
        // A single frame is allowed. A layout that measures the text before the new words have set
        // its size would be one frame behind here.
        Drive(fmt::format("set StripClock:Text.text \"{}\"\nframes 1", words));
        EXPECT_GT(time.Width(), 50) << words;
        // Padding, name, spacing, clock and padding again, in the order of the row.
        EXPECT_NEAR(row.Width(), 20 + name.Width() + 10 + time.Width() + 20, 0.1) << words;
        // Positions are those of the middles, so half of each width is needed to compare the
        // clock's left end with the name's right end.
        EXPECT_NEAR(time.AnchoredPosition().x - time.Width() / 2,
                    name.AnchoredPosition().x + name.Width() / 2 + 10, 0.1)
            << words;
    }
}

TEST_F(Story, AZoomButtonShowsItsCaptionAndClicks) {
    Build(R"({ "template": "ScreenCanvas", "children": [
               { "name": "Zoom", "RectTransform": {}, "Image": {}, "ButtonZoom": {}, "children": [ { "name": "Note" } ] } ] })");
    // A wheel movement of 0 merely puts the pointer over the button, which shrinks to 0.8 and
    // shows its caption. The tap then hides the caption again, even though the pointer has not
    // left.
    Drive(R"(frames 1
             expect Note:Transform.active == false
             wheel 0 640 360
             wait 0.3
             expect Note:Transform.active == true
             expect Zoom:Transform.scale.x ~ 0.8
             tap Zoom
             expect Note:Transform.active == false
             expect AudioControl.soundSource.clip == "ui/click")");
}

}  // namespace
