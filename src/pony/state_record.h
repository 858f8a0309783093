#pragma once

#include "core/saves/pony_file.h"
#include "core/stock.h"

namespace tw {

/// What a soul carries from room to room for its pony: the keys of its file, and all this, which a launch forgets.
struct StateRecord : PonyRecord {
    bool item_pampers_on = false;  ///< It wears a nappy.
    bool item_soska_on = false;    ///< The teat is in its mouth.
    bool item_bottle_on = false;   ///< The milk bottle is.
    bool item_onchair = false;     ///< It sits on a chair.
    bool item_ontoilet = false;    ///< Carried along for the toilet, the bed and the bath; nothing sets them.
    bool item_onbed = false;
    double mybed_place = 0;  ///< Its own height on a bed, so that two ponies do not lie as one.
    bool item_onbath = false;

    int Eye = 0;           ///< The eye's shape: 0 straight ahead, 1 wide, 2 screaming, 3 to 10 a gaze direction.
    int Eye0 = 0;          ///< The lids, from 0 open to 4 shut.
    bool EyeM = false;     ///< It squints.
    int Eye_ = 0;          ///< The blink clock. While negative, the lids stay as they were put.
    int mouth = 0;         ///< The mouth's frame.
    double mouth_sin = 0;  ///< The phases of the mouth's squash, across
    double mouth_cos = 0;  ///< and down.
    bool Emotion = false;  ///< It is upset.

    bool Wing = false;        ///< Its wings are spread, so that it flies if it has any.
    bool Wing_start = false;  ///< A winged pony is in flight.

    int Bumplast = 0;          ///< The impact clock: 5 at an impact, then one less every frame.
    bool PonyGetDown = false;  ///< The player lets go of it in this frame.
    bool PonyIsDirty = false;
    double PonyIsWet = 0;  ///< From 0 to 3; it shows above 0.5.

    bool scare = false;
    bool shake = false;
    bool cry = false;
    bool laugh = false;
    bool Scream = false;
    bool Chih = false;    ///< It sneezes.
    bool Kashel = false;  ///< It coughs.
    bool Zevok = false;   ///< It yawns.

    bool IsSleep = false;
    bool IsSleepStart = false;  ///< It is falling asleep.
    bool IsSleepEnd = false;    ///< It is waking up.
    bool IsSleepExEnd = false;  ///< It has been startled awake.
    int IsSleepTime = 0;        ///< Frames into the present phase of sleep; 0 when awake.
    int Animation_Frame = 0;    ///< The frame of the pose held; it only ever goes back to 0.
};

/// Adds the bottle, the teat and the nappy that a pony has on to the counts. Its file keeps none of them.
inline void count_carried(const StateRecord& pony, PerStock<int>& counts) {
    counts[Stock::misc_milk] += pony.item_bottle_on;
    counts[Stock::misc_teat] += pony.item_soska_on;
    counts[Stock::misc_nappy] += pony.item_pampers_on;
}

}  // namespace tw
