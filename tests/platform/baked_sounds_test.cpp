/*
 * Checks the baked wave files themselves, without playing them: their loudness, clean edges, pitch
 * and length. The tables in sounds.h are compared with the files, so a sound that is baked anew
 * must still fit the pitches and seconds given there.
 */
#include "baked_sounds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/audio/wav.h"
#include "sounds.h"

namespace tw {
namespace {

// A missing or unreadable file makes value() throw, which fails the test.
Wav baked(const Sound& sound, int variant) {
    return load_wav(baked_sounds / fmt::format("{}-{}.wav", sound.name, variant)).value();
}

/// Effects are baked so that this many samples pass in a tenth of a second at their usual pitch.
constexpr std::size_t tenth_of_a_second = 4410;

/// The fundamental at pitch 1 where a voice is loudest: the shortest delay after which the wave all but repeats.
double fundamental(const Wav& wav) {
    constexpr std::size_t run = 512, longest_period = 200;
    const auto match = [&wav](std::size_t start, std::size_t delay) {
        double sum = 0;
        for (std::size_t i = start; i < start + run; ++i) sum += wav.samples[i] * wav.samples[i + delay];
        return sum;
    };
    std::size_t start = 0;
    // The bound leaves room after each window for its 512 samples and a delay of up to 200. With
    // no delay, match gives the energy, so the loudest window wins.
    for (std::size_t i = 0; i + run + longest_period < wav.samples.size(); i += run) {
        if (match(i, 0) > match(start, 0)) start = i;
    }
    // A wave always resembles itself at tiny delays. Going on until the match is no longer
    // positive keeps that first hump from passing for a period.
    std::size_t period = 1;
    while (period < longest_period && match(start, period) > 0) ++period;
    for (; period < longest_period; ++period) {
        const double here = match(start, period);
        // Takes the first peak that keeps over 0.8 of the energy. At a rate of 22050, a period of
        // 100 samples gives 220.5 hertz.
        if (here > 0.8 * match(start, 0) && here > match(start, period + 1)) {
            return wav.rate / static_cast<double>(period);
        }
    }
    // No period found: 0 then fails the lower limit in the voice test.
    return 0;
}

TEST(BakedSounds, AreAudibleUnclippedFreeOfClicksAndEvenWithinARole) {
    std::map<std::string, double> role_levels;
    for (const auto& file : std::filesystem::directory_iterator(baked_sounds)) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const Wav wav = load_wav(file).value();
        const std::span samples = wav.samples;
        const double level = loudest(samples, tenth_of_a_second);

        EXPECT_GT(level, -36);
        // With a run of 1 this is the highest single sample, which must stay below about 31,290 of
        // 32,768.
        EXPECT_LT(loudest(samples, 1), -0.4);
        // The first and last four samples must stay within about 103, as a sudden jump from or to
        // silence is heard as a click.
        EXPECT_LT(loudest(samples.first(4), 1), -50);
        EXPECT_LT(loudest(samples.last(4), 1), -50);
        // try_emplace stores the level of the first file of a role and returns that same level for
        // later ones, so \"SV_cry-1\" is compared with whichever SV_cry file came first.
        EXPECT_NEAR(level, role_levels.try_emplace(name.substr(0, name.find('-')), level).first->second, 1);
    }
    EXPECT_FALSE(role_levels.empty());
}

TEST(BakedSounds, VoicesAreNeitherGruffNorShrillAtThePitchesTheGamePlays) {
    const struct {
        const Sound& sound;
        double lowest_pitch, highest_pitch;
    } voices[] = {{sfx::squeak, 2, 6},     {sfx::SV_cry, 1.5, 1.7}, {sfx::S_laugh, 1.4, 1.9}, {sfx::scream, 1.6, 1.9},
                  {sfx::hurt_cry, 1, 1.5}, {sfx::wow, 1.9, 2.1},    {sfx::like, 1.9, 2.1},    {sfx::whimper, 1.9, 2.1},
                  {sfx::SV_aah, 1.2, 1.8}, {sfx::yawn, 1.4, 1.9},   {sfx::murmur, 1.2, 1.4}};
    for (const auto& [sound, lowest_pitch, highest_pitch] : voices) {
        for (int variant = 0; variant < sound.variants(); ++variant) {
            const double hertz = fundamental(baked(sound, variant));
            // For squeak, played at 2 to 6, the fundamental must lie between 145 and about 206
            // hertz.
            EXPECT_GT(hertz * lowest_pitch, 290) << sound.name << variant;
            EXPECT_LT(hertz * highest_pitch, 1240) << sound.name << variant;
        }
    }
}

TEST(BakedSounds, LastAsLongAsTheGameBelieves) {
    for (const Sound& sound : {sfx::SoundShoosh, sfx::SV_cry, sfx::snd_game}) {
        for (int variant = 0; variant < sound.variants(); ++variant) {
            const Wav wav = baked(sound, variant);
            // Samples of all channels are counted together, hence the division by channels as
            // well.
            const double seconds = static_cast<double>(wav.samples.size()) / (wav.rate * wav.channels);
            EXPECT_NEAR(sound.seconds[variant], seconds, 0.001) << sound.name << variant;
        }
    }
    EXPECT_LE(sfx::SoundShoosh.seconds[0], 0.3) << "a longer scrub slows the washing";
    EXPECT_GT(sfx::snd_game.seconds[0], 60);
}

}  // namespace
}  // namespace tw
