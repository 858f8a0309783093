#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "svg_sheet.h"

namespace tw {

/// The inked part of a rendered frame, as straight (not premultiplied) RGBA pixels.
/// Clear pixels at its rim take a neighbour's colour, so that smoothing never mixes black into an edge.
class Cutout {
public:
    explicit Cutout(const Surface& surface);

    bool empty() const { return width == 0; }
    bool opaque() const;
    std::string png() const;

    int left = 0, top = 0, width = 0, height = 0;  ///< Where it lay in the surface.

private:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width + x]; }
    void bleed();

    std::vector<Pixel> pixels_;
};

}  // namespace tw
