#pragma once

namespace tw {

class o_pony;

/// The odds, each as "one in", of the three things that a startled pony may do.
struct StartleOdds {
    int grimace;
    int flail;
    int squeak;
};

/// What a drop from the hose or a stroke of the soap or the brush does to a pony: it wakes, stops sneezing, yawning,
/// laughing and coughing, and may pull a face, flail and squeak.
void startle(o_pony& pony, StartleOdds odds);

}  // namespace tw
