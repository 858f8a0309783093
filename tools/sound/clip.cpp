/*
 * Measures, trims, loads and saves sound. Loudness and trimming change a clip in place, while
 * reading returns bare samples and leaves the rate and channels to the caller. Samples stay
 * floating-point until write_wav rounds them to 16 bits.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tw::synth {

void set_loudness(Clip& clip, double decibels) {
    // A tenth of a second across all channels: 4410 samples for mono at 44100.
    const auto window = static_cast<std::size_t>(clip.rate * clip.channels / 10);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        energy += std::pow(clip.samples[i], 2);
        // Taking off the sample that leaves the window keeps a running sum, so one pass is enough.
        if (i >= window) energy -= std::pow(clip.samples[i - window], 2);
        most = std::max(most, energy);
    }
    if (most == 0) throw std::runtime_error("it is silent");

    // -20 decibels asks for a root mean square of 0.1, so a loudest window at 0.05 gets a gain of
    // 2.
    const double gain = std::pow(10, decibels / 20) / std::sqrt(most / static_cast<double>(window));
    for (float& sample : clip.samples) {
        sample *= static_cast<float>(gain);
        if (std::abs(sample) > 0.95f) throw std::runtime_error("it would clip; lower its loudness");
    }
}

void trim_tail(Clip& clip) {
    constexpr float audible = 0.0005f;
    auto& samples = clip.samples;
    const auto channels = static_cast<std::size_t>(clip.channels);
    // The second test removes the rest of a frame, so the channels stay aligned.
    while (!samples.empty() && (std::abs(samples.back()) < audible || samples.size() % channels != 0)) {
        samples.pop_back();
    }
    const auto fade = std::min(samples.size(), static_cast<std::size_t>(clip.rate) * channels / 2);
    // Counts back from the end: the last sample becomes 0.
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::vector<float> read_raw_samples(const std::filesystem::path& file) {
    std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return samples;
}

void write_wav(const Clip& clip, const std::filesystem::path& file) {
    std::string bytes;
    const auto put = [&bytes](long value, int size) {
        // Lowest byte first: 44100, or 0xAC44, becomes 44 AC.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    const long data_size = static_cast<long>(clip.samples.size()) * 2;
    const long frame_size = clip.channels * 2L;

    bytes += "RIFF";
    // 4 bytes for "WAVE", 24 for the format chunk and 8 for the data header.
    put(36 + data_size, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of this chunk.
    put(1, 2);   // Plain samples, not compressed.
    put(clip.channels, 2);
    put(clip.rate, 4);
    put(clip.rate * frame_size, 4);
    put(frame_size, 2);
    put(16, 2);  // Bits in a sample.
    bytes += "data";
    put(data_size, 4);
    for (const float sample : clip.samples) put(std::lround(sample * 32767), 2);

    // Flushing first lets the test see a failed write.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace tw::synth
