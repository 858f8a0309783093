#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tw::synth {
namespace {

constexpr int rate = 44100;
constexpr double pi = std::numbers::pi;
constexpr double turn_per_hertz = 2 * pi / rate;

using Samples = std::vector<double>;

std::size_t samples_in(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

double seconds_at(std::size_t sample) {
    return static_cast<double>(sample) / rate;
}

/// Rises smoothly from 0 to 1 as `x` does.
double ease(double x) {
    return (1 - std::cos(std::clamp(x, 0.0, 1.0) * pi)) / 2;
}

/// Falls from 1 to a hundredth over `lifetime`.
double die_away(double seconds, double lifetime) {
    return std::pow(0.01, seconds / lifetime);
}

/// Random numbers that are the same with every standard library, which the standard distributions are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    double between(double low, double high) { return std::lerp(low, high, static_cast<double>(engine_()) / 0x1p32); }
    double hiss() { return between(-1, 1); }

    /// A curve that wanders between -1 and 1.
    Curve wander(double turns) {
        Curve curve{Samples(static_cast<std::size_t>(turns) + 2)};
        for (double& point : curve.points) point = hiss();
        return curve;
    }

private:
    std::mt19937 engine_;
};

/// A band-pass filter that stays stable while its centre moves (a state-variable filter).
class BandPass {
public:
    double operator()(double input, double hertz, double focus) {
        const double g = std::tan(std::min(hertz, 0.45 * rate) * turn_per_hertz / 2);
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / focus));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        return band / focus;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

/// How strongly a mouth with these two resonances lets a harmonic through. They are broad, because a high voice has
/// few harmonics, and the top is rolled off so that no vowel turns shrill.
double mouth_gain(double hertz, double first, double second) {
    const auto peak = [hertz](double centre, double width) { return 1 / (1 + std::pow((hertz - centre) / width, 2)); };
    const double openness = std::min(1.0, second / 1500);
    const double resonance = peak(first, 190) + openness * (0.7 * peak(second, 260) + 0.15 * peak(3500, 400));
    return resonance / (1 + std::pow(hertz / 3400, 4));
}

Samples voice(const Layer& layer, Dice& dice) {
    constexpr double highest_harmonic = 6000;
    constexpr double chest = 0.45;  // The part of the fundamental that every vowel keeps: it makes the voice round.
    const double vibrato_hertz = dice.between(6, 7.5);
    const Curve jitter = dice.wander(layer.length * 45);
    const Curve shimmer = dice.wander(layer.length * 30);
    BandPass first_air, second_air, soft_air;
    double phase = 0;

    Samples out(samples_in(layer.length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = seconds_at(i) / layer.length;
        const double first = layer.first_formant.at(progress);
        const double second = layer.second_formant.at(progress);
        double semitones = layer.vibrato.at(progress) * std::sin(2 * pi * vibrato_hertz * seconds_at(i));
        semitones += 0.15 * jitter.at(progress);
        double breath = layer.breath.at(progress);
        double level = 1 + 0.08 * shimmer.at(progress);

        if (layer.syllables > 0) {  // Each is a "ha": a puff of air, then a little arch of pitch, then a rest.
            const double within = std::fmod(progress * layer.syllables, 1.0);
            breath = std::lerp(1.0, breath, ease((within - 0.08) / 0.22));
            level *= ease(within / 0.3) * ease((0.92 - within) / 0.4);
            semitones += 2 * (std::sin(within * pi) - 0.8);
        }

        const double pitch = layer.pitch.at(progress) * std::exp2(semitones / 12);
        phase += pitch * turn_per_hertz;
        double sung = chest * std::sin(phase);
        for (int harmonic = 1; harmonic * pitch < highest_harmonic; ++harmonic) {
            sung += mouth_gain(harmonic * pitch, first, second) * std::sin(harmonic * phase) / std::pow(harmonic, 0.7);
        }
        const double hiss = soft_air(dice.hiss(), 1400, 0.7);
        const double air = 4 * (first_air(hiss, first, 4) + 0.6 * second_air(hiss, second, 6));
        out[i] = level * std::lerp(sung, air, breath);
    }
    return out;
}

Samples noise(const Layer& layer, Dice& dice) {
    const Curve swells = dice.wander(layer.length * layer.flutter);
    BandPass first, second;
    Samples out(samples_in(layer.length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = seconds_at(i) / layer.length;
        const double hertz = layer.pitch.at(progress);
        const double level = layer.flutter > 0 ? std::exp(1.3 * swells.at(progress)) : 1;
        out[i] = level * second(first(dice.hiss(), hertz, layer.focus), hertz, layer.focus);
    }
    return out;
}

Samples tone(const Layer& layer) {
    double phase = 0;
    Samples out(samples_in(layer.length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        phase += layer.pitch.at(seconds_at(i) / layer.length) * turn_per_hertz;
        out[i] = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    }
    return out;
}

/// Adds one short event, given as a function of its own age in seconds.
void strike(Samples& out, double start, double ring, double level, auto wave) {
    const std::size_t first = samples_in(start);
    const std::size_t end = std::min(out.size(), first + samples_in(2 * ring));
    for (std::size_t i = first; i < end; ++i) {
        const double age = seconds_at(i - first);
        out[i] += level * ease(age / 0.002) * die_away(age, ring) * wave(age);
    }
}

/// When the event numbered `index` of a scattered layer starts: evenly on the whole, but never in step.
double scattered_start(const Layer& layer, int index, Dice& dice) {
    const double span = std::max(0.0, layer.length - layer.ring / 2);
    return index == 0 ? 0 : span * (index + dice.between(-0.45, 0.45)) / layer.count;
}

Samples chimes(const Layer& layer, Dice& dice) {
    const auto& notes = layer.pitch.points;
    const auto bar = [&layer](double hertz) {
        return [hertz, &layer](double age) {
            const double phase = 2 * pi * hertz * age;
            const double overtones = 0.25 * std::sin(2 * phase) + 0.18 * std::sin(2.76 * phase);
            return std::sin(phase) + overtones * die_away(age, layer.ring / 2);
        };
    };
    Samples out(samples_in(layer.length));
    if (layer.step > 0) {
        for (std::size_t i = 0; i < notes.size(); ++i) {
            strike(out, static_cast<double>(i) * layer.step, layer.ring, 1, bar(notes[i]));
        }
        return out;
    }
    for (int i = 0; i < layer.count; ++i) {
        const double start = scattered_start(layer, i, dice);
        const double note = notes[static_cast<std::size_t>(dice.between(0, static_cast<double>(notes.size())))];
        strike(out, start, layer.ring, dice.between(0.5, 1), bar(note));
    }
    return out;
}

/// A bubble rings at a pitch set by its size, and the pitch climbs as it nears the surface.
Samples bubbles(const Layer& layer, Dice& dice) {
    Samples out(samples_in(layer.length));
    for (int i = 0; i < layer.count; ++i) {
        const double start = scattered_start(layer, i, dice);
        const double hertz = layer.pitch.at(start / layer.length) * std::exp2(dice.between(-0.5, 0.5));
        strike(out, start, layer.ring, dice.between(0.4, 1),
               [&](double age) { return std::sin(2 * pi * hertz * age * (1 + 0.6 * age / layer.ring)); });
    }
    return out;
}

Samples play(const Layer& layer, Dice& dice) {
    switch (layer.instrument) {
        case Instrument::voice:
            return voice(layer, dice);
        case Instrument::noise:
            return noise(layer, dice);
        case Instrument::chimes:
            return chimes(layer, dice);
        case Instrument::bubbles:
            return bubbles(layer, dice);
        case Instrument::tone:
            break;
    }
    return tone(layer);
}

/// Gives a layer its shape and decay, softens both ends, and makes its highest peak equal to its gain.
void envelop(Samples& samples, const Layer& layer) {
    const bool sung = layer.instrument == Instrument::voice;
    const double attack = sung ? 0.02 : 0.003;
    const double release = std::min(sung ? 0.06 : 0.02, layer.length / 2);
    double peak = 1e-9;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double age = seconds_at(i);
        samples[i] *= layer.shape.at(age / layer.length) * ease(age / attack) * ease((layer.length - age) / release);
        if (layer.decay > 0) samples[i] *= die_away(age, layer.decay);
        peak = std::max(peak, std::abs(samples[i]));
    }
    for (double& sample : samples) sample *= layer.gain / peak;
}

}  // namespace

Clip perform(const Variant& variant, std::uint32_t seed) {
    Dice dice(seed);
    Clip mix{.rate = rate, .channels = 1, .samples = {}};
    for (const Layer& layer : variant) {
        Samples samples = play(layer, dice);
        envelop(samples, layer);
        const std::size_t start = samples_in(layer.at);
        mix.samples.resize(std::max(mix.samples.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) mix.samples[start + i] += static_cast<float>(samples[i]);
    }
    return mix;
}

}  // namespace tw::synth
