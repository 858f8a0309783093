#pragma once

#include <filesystem>
#include <vector>

namespace tw::synth {

/// A stretch of sound. Samples run from -1 to 1, and those of the channels alternate.
struct Clip {
    int rate = 0;
    int channels = 1;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / (rate * channels); }
};

/// Scales a clip so that its loudest tenth of a second has the given level, in decibels below full scale.
/// Throws if the clip is silent or would clip.
void set_loudness(Clip& clip, double decibels);

/// Cuts off the near-silence at the end of a recording and fades out what is left.
void trim_tail(Clip& clip);

/// Reads a file of bare 32-bit floating-point samples.
std::vector<float> read_raw_samples(const std::filesystem::path& file);

/// Writes a 16-bit WAV file.
void write_wav(const Clip& clip, const std::filesystem::path& file);

}  // namespace tw::synth
