/*
 * Plays sounds through the Mixer on an OpenAL loopback device and measures the rendered samples in
 * decibels, so no sound hardware is needed. Time passes for the mixer only while listen renders,
 * which makes listen both the measurement and the way to wait. A last test runs OpenAlSpeaker in
 * child processes, with and without a device. The macro has to come before alext.h, which declares
 * the loopback functions only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "baked_sounds.h"
#include "platform/audio/mixer.h"
#include "platform/audio/openal_speaker.h"
#include "sounds.h"

namespace tw {
namespace {

// Far above what loudest gives for all-zero samples, about -157 with a run of 4410, and far below
// the -40 that counts as audible.
constexpr double silence = -80;

/// The loudest tenth of a second that reached each ear, in decibels.
struct Heard {
    double left, right;

    double level() const { return std::max(left, right); }
};

/// A mixer on a device that renders into memory.
class Loopback : public testing::Test {
protected:
    static constexpr int rate = 44100;

    // The format must match listen, which reads interleaved 16-bit stereo. The context has to be
    // current before the mixer is made, since OpenAL calls act on the current context.
    void SetUp() override {
        const ALCint format[] = {ALC_FREQUENCY,  rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT, 0};
        context_ = alcCreateContext(device_, format);
        ASSERT_TRUE(context_ && alcMakeContextCurrent(context_));
        mixer.emplace(baked_sounds);
    }

    void TearDown() override {
        // The mixer goes first, while its context is still current. The error check needs that
        // context too, and the device can be closed only after the context is destroyed.
        mixer.reset();
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    Heard listen(double seconds) {
        const auto frames = static_cast<std::size_t>(seconds * rate);
        std::vector<std::int16_t> both(2 * frames), ears[2];
        alcRenderSamplesSOFT(device_, both.data(), static_cast<ALCsizei>(frames));
        // Even samples are the left ear and odd ones the right.
        for (std::size_t i = 0; i < both.size(); ++i) ears[i % 2].push_back(both[i]);
        return {loudest(ears[0], rate / 10), loudest(ears[1], rate / 10)};
    }

    /// What is heard once the sounds of a moment ago have drained away.
    double settled_level() {
        listen(0.1);
        return listen(0.3).level();
    }

    // Optional so that it can be built after the context and destroyed before it.
    std::optional<Mixer> mixer;

private:
    ALCdevice* device_ = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context_ = nullptr;
};

TEST_F(Loopback, ASoundEndsWhenItsLengthAndPitchSayUnlessItLoops) {
    for (const double pitch : {1.0, 6.0}) {
        mixer->play({.sound = &sfx::S_waterflow, .pitch = pitch});
        // Stops a tenth of a second before the expected end: a sound of 3 seconds at pitch 6 lasts
        // 0.5, so this renders 0.4. The next tenth must still sound, and what follows must not.
        listen(sfx::S_waterflow.seconds[0] / pitch - 0.1);
        EXPECT_GT(listen(0.1).level(), -40);
        EXPECT_LT(settled_level(), silence);
    }
    mixer->play({.sound = &sfx::SoundShoosh, .loop = true});
    // SoundShoosh lasts at most 0.3 seconds, so after 2 seconds only looping can keep it audible.
    listen(2);
    EXPECT_GT(settled_level(), -40);
}

TEST_F(Loopback, StoppingARoleSilencesAllOfItAndNothingElse) {
    mixer->play({.sound = &sfx::SV_cry, .variant = 0});
    mixer->play({.sound = &sfx::SV_cry, .variant = 1});
    mixer->stop(sfx::SV_cry);
    EXPECT_LT(settled_level(), silence);

    mixer->play({.sound = &sfx::S_waterflow});
    mixer->stop(sfx::SV_cry);
    EXPECT_GT(settled_level(), -40);
    mixer->stop_all();
    EXPECT_LT(settled_level(), silence);
}

TEST_F(Loopback, DistanceFadesInAStraightLineAndPansGently) {
    const Vec2 listener{3000, 500};
    const auto from = [&](Vec2 offset) {
        mixer->place_listener(listener);
        mixer->play({.sound = &sfx::wow, .pitch = 2, .source = SoundSource{listener + offset, 256, 1280}});
        return listen(1);
    };
    const Heard near = from({0, 0});
    EXPECT_NEAR(near.left, near.right, 0.1);
    EXPECT_NEAR(from({0, 256}).level(), near.level(), 0.1);
    // Full volume reaches 256 and silence begins at 1280. At 768 the gain is 1 - 512 / 1024 = 0.5,
    // which is 6 decibels down.
    EXPECT_NEAR(from({0, 768}).level(), near.level() - 6, 0.2);
    EXPECT_LT(from({0, 1280}).level(), silence);

    const Heard aside = from({900, 0});
    EXPECT_GT(aside.right - aside.left, 3);
    EXPECT_LT(aside.right - aside.left, 10);

    // The listener is still at {3000, 500}, out of range. The sound must keep running unheard, so
    // that it is audible once the listener comes near.
    mixer->play({.sound = &sfx::S_waterflow, .source = SoundSource{{0, 0}, 256, 512}});
    EXPECT_LT(settled_level(), silence);
    mixer->place_listener({0, 0});
    EXPECT_GT(settled_level(), -40);
}

TEST_F(Loopback, ACrowdOfSoundsMakesRoomForANewOneButNeverAtTheCostOfAHigherPriority) {
    const auto crowd = [this](int priority) {
        // The crowd takes up voices but cannot be heard, so whatever is heard is S_waterflow.
        const SoundSource out_of_earshot{{9000, 0}, 256, 512};
        for (std::size_t i = 0; i < 2 * Mixer::voice_limit; ++i) {
            mixer->play({.sound = &sfx::S_waterloop, .priority = priority, .source = out_of_earshot});
        }
    };
    crowd(1);
    mixer->play({.sound = &sfx::S_waterflow, .priority = 10});
    // Twice the voice limit again, yet none of it may push out the sound of priority 10.
    crowd(1);
    EXPECT_GT(settled_level(), -40);

    crowd(10);
    mixer->play({.sound = &sfx::S_waterflow, .priority = 1});
    EXPECT_LT(settled_level(), silence);
}

TEST_F(Loopback, TheMusicAtItsLoudestStaysUnderTheVoices) {
    mixer->play({.sound = &sfx::snd_game});
    const double music = listen(sfx::snd_game.seconds[0]).level();
    for (const Sound& voice : {sfx::squeak, sfx::SV_cry, sfx::S_laugh, sfx::yawn}) {
        mixer->play({.sound = &voice, .pitch = 2});
        EXPECT_GT(listen(3).level(), music + 6) << voice.name;
    }
}

TEST_F(Loopback, AMissingFileIsSilent) {
    mixer->play({.sound = &sfx::wow, .variant = 99});
    EXPECT_LT(listen(0.5).level(), silence);
}

// OpenAL picks its driver once in a process, so each case needs a new one.
TEST(OpenAlSpeakerDeathTest, SaysNothingOnStandardErrorWithOrWithoutADevice) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play_through = [](const char* driver) {
        unsetenv("ALSOFT_LOGLEVEL");
        setenv("ALSOFT_DRIVERS", driver, 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);  // ALSA then knows of no device.
        OpenAlSpeaker speaker(baked_sounds);
        speaker.stop_all();
        speaker.play({.sound = &sfx::wow});
        speaker.place_listener({1, 2});
        speaker.stop(sfx::wow);
        // The exit code tells the parent whether a context was made: 0 for ALSA without devices, 1
        // for the null driver. The pattern \"^$\" demands an empty standard error.
        return alcGetCurrentContext() ? 1 : 0;
    };
    EXPECT_EXIT(std::exit(play_through("alsa")), testing::ExitedWithCode(0), "^$");
    EXPECT_EXIT(std::exit(play_through("null")), testing::ExitedWithCode(1), "^$");
}

}  // namespace
}  // namespace tw
