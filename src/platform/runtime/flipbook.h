#pragma once

#include "platform/runtime/sheet.h"

namespace tw {

/// Plays a sheet's frames in turn, round and round.
struct Flipbook {
    const Sheet* sheet = nullptr;
    double speed = 1;  ///< Frames of the sheet per game frame.
    double position = 0;

    int frame() const { return static_cast<int>(position); }

    /// Call once a step. True when the animation has just reached its end.
    bool advance() {
        position += speed;
        if (position < sheet->frames()) return false;
        position -= sheet->frames();
        return true;
    }
};

}  // namespace tw
