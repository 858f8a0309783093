#pragma once

namespace tw {

class SaveArea;

/// A reset of the game is begun by `mark_reset`, whose one write stores the settings as a reset leaves them and marks
/// the reset as under way. The launch that follows, the game's own restart or the one after a crash, finishes it.
///
/// What a reset keeps is read back from the files that it rewrites: the hats and clothes from the environment, the
/// stars and the bucket from the stats. Those are the same in the old files and in the reset ones, so each step gives
/// the same files however often it is run, and the mark goes only once the disk has them all. A crash before the
/// mark is on the disk leaves the old game whole; after it, the next launch runs every step again and ends with the
/// whole reset.
void finish_reset(SaveArea& area);

/// Lifts the mark of a finished reset as soon as the disk has taken all that it first refused. Until then a crash
/// would leave the reset half done, for the next launch to finish again.
void settle_reset(SaveArea& area);

}  // namespace tw
