#pragma once

#include <array>

#include "platform/runtime/geometry.h"

namespace tw {

class o_pony;

/// A place on which layers are hung. The art shows the part on screen right; its twin is drawn mirrored.
struct Mount {
    Vec2 at;
    double angle = 0;  ///< Degrees counter-clockwise.
    bool mirrored = false;

    /// The same mount, moved in a direction that is measured from its own angle.
    Mount toward(double length, double direction) const {
        return {at + polar(length, angle + direction), angle, mirrored};
    }
    Mount turned(double by) const { return {at, angle + by, mirrored}; }
    Mount mirror() const { return {at, angle, !mirrored}; }
};

/// A part and its mirrored twin.
using MountPair = std::array<Mount, 2>;

/// Where everything of a pony is drawn in this frame: its skeleton, with breathing and trembling added.
struct Rig {
    explicit Rig(const o_pony& pony);

    Mount body, tail, head;
    MountPair front_hooves, hind_hooves;

    // On the head.
    MountPair eyes, ears;
    Mount nose, mouth, horn;
};

}  // namespace tw
