#pragma once

namespace tw {

class SaveArea;

/// A reset of the game is begun by `mark_reset`, whose one write stores the settings as a reset leaves them and marks
/// the reset as under way. The launch that follows, the game's own restart or the one after a crash, finishes it.
///
/// What a reset keeps is read back from the files that it rewrites: the hats and clothes from the environment, the
/// stars and the bucket from the stats. Those are the same in the old files and in the reset ones, so each step gives
/// the same files however often it is run. A crash before the mark is on the disk leaves the old game whole; after
/// it, the next launch runs every step again and ends with the whole reset. Once every step has been run, the mark
/// names only the files that the disk refused, for a later launch to try again, and goes once there are none.
void finish_reset(SaveArea& area);

/// Takes off the mark the files that the disk has taken since, and lifts it once none is left.
void settle_reset(SaveArea& area);

}  // namespace tw
