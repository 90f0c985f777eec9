/*
 * Checks audio sources without a sound device, across scene changes, and by the sound they put
 * out. For the last, SDL's disk driver writes the mixed output to a file, and PeakOfNext waits for
 * that file to grow and measures the loudest sample in the new part.
 */
#include <cstring>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override {
        // The environment belongs to the whole process, so a driver chosen by one test would carry
        // over into the next.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }

    AudioSource& Play(AudioClip clip, bool loop = false) {
        auto& source = CreateObject("Source").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        source.Play();
        return source;
    }

    bool OpenRecorder() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", Files::Resolve("output").c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        return AudioMixer::OpenDevice();
    }

    /// The loudest sample in that much further output, after a frame and its ramps.
    float PeakOfNext(double seconds) {
        // A Vec2 stands for one stereo frame of two floats, 8 bytes, which makes 352800 bytes a
        // second.
        constexpr double bytesPerSecond = 44100 * sizeof(Vec2);
        const auto waitFor = [](double length) {
            const auto size = [] { return std::filesystem::file_size(Files::Resolve("output")); };
            for (const double end = size() + length * bytesPerSecond; size() < end;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return size() / sizeof(float);
        };
        Frames(1);
        const size_t from = waitFor(0.1);
        const size_t to = waitFor(seconds);
        std::vector<float> samples(to - from);
        // The file may have grown again since its size was taken, so only the range up to `to` is
        // copied.
        std::memcpy(samples.data(), Files::Read("output").data() + from * sizeof(float),
                    samples.size() * sizeof(float));
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }
};

TEST_F(AudioTest, WithoutASoundCardAClipStillTakesItsTime) {
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_FALSE(AudioMixer::OpenDevice());
    EXPECT_THROW(AudioClip("drop/jmup"), DataError);
    // Game time stands still, yet the clip must go on.
    Time::SetScale(0);
    AudioSource& source = Play("level/goal");
    Wait(source.clip.Length() - 0.1);
    source.Pause();
    // Only 0.1 seconds of the clip are left. The pause is far longer and must not use them up; the
    // 0.2 seconds after it must.
    Wait(5);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, MusicCarriesOnOnlyIntoASceneThatAsksForIt) {
    Scenes::LoadNow("music");
    Wait(2);
    Scenes::LoadNow("music");
    FindFirst<AudioSource>()->Play();
    Wait(1);
    // 2 seconds in the first scene and 1 in the second: neither the load nor the call to Play may
    // start the music over.
    EXPECT_NEAR(FindFirst<AudioSource>()->PlaybackTime(), 3, 0.1);

    // A scene without the music in between ends it, so the next start is from 0.
    Scenes::LoadNow("empty");
    Wait(1);
    Scenes::LoadNow("music");
    EXPECT_EQ(FindFirst<AudioSource>()->PlaybackTime(), 0);
}

TEST_F(AudioTest, TheOutputFollowsTheVolumesAndNeverClips) {
    ASSERT_TRUE(OpenRecorder());
    AudioSource& source = Play("device/charging", true);
    // Measuring over a whole loop catches the loudest moment wherever in the clip the window
    // begins.
    const float wholeLoop = source.clip.Length();
    const float full = PeakOfNext(wholeLoop);
    EXPECT_GT(full, 0.02);
    AudioMixer::SetFloat("MusicVolume", -80);
    AudioMixer::SetFloat("SoundVolume", -20);
    source.volume = 0.5;
    // -20 decibels are a factor of 0.1, and the source's volume halves that to 0.05. The music
    // volume must have no effect on this source.
    EXPECT_NEAR(PeakOfNext(wholeLoop) / full, 0.05, 0.001);

    source.Pause();
    EXPECT_EQ(PeakOfNext(0.1), 0);
    source.UnPause();
    AudioMixer::SetFloat("SoundVolume", 40);
    // 40 decibels are a factor of 100, so even at half volume a peak above 0.02 would exceed 1;
    // the output must stay just below that.
    EXPECT_THAT(PeakOfNext(wholeLoop), testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
    source.Stop();
    EXPECT_EQ(PeakOfNext(0.1), 0);
}

}  // namespace
