#pragma once

#include <span>
#include <string_view>

#include "platform/runtime/geometry.h"

namespace tw {

/// A sprite sheet. The build declares one for every SVG file, in "art/<family>.h".
/// All boxes are measured from the sheet's origin, in pixels at scale 1.
struct Sheet {
    std::string_view name;
    Rect box;                     ///< The SVG's view box.
    std::span<const Rect> inked;  ///< What each frame really covers.

    constexpr int frames() const { return static_cast<int>(inked.size()); }
    constexpr bool has(int frame) const { return frame >= 0 && frame < frames(); }
    constexpr Rect bounds(int frame) const { return has(frame) ? inked[static_cast<std::size_t>(frame)] : Rect{}; }
};

}  // namespace tw
