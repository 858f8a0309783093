#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/play.h"

namespace tw {

/// One step that the disk took, on the file of a full path.
struct TakenStep {
    DiskStep step;
    std::string path;
};

/// Plays `act` once for a kill at each step that the disk takes in it, and once for a kill just after it, and lets
/// `check` look at the launch that follows each. `set_up` plays up to the moment on a fresh game. A kill stops the
/// disk before the step, so the step and all after it fail; `check` gets the steps of the run without a kill and the
/// number of the one killed, counted from 1, or 0 for the kill after `act`.
inline void kill_at_each_step(const std::function<void(Play&)>& set_up, const std::function<void(Play&)>& act,
                              const std::function<void(Play&, const std::vector<TakenStep>&, int kill)>& check) {
    std::vector<TakenStep> taken;
    for (int kill = 0; kill <= static_cast<int>(taken.size()); ++kill) {
        SCOPED_TRACE(testing::Message() << "a kill at disk step " << kill);
        Play play;
        set_up(play);
        auto steps = std::make_shared<std::vector<TakenStep>>();
        auto killed = std::make_shared<bool>(false);
        play.disk.area.disk().inject_fault = [=](DiskStep step, std::string_view path) {
            if (*killed) return true;
            steps->push_back({step, std::string(path)});
            return *killed = kill > 0 && static_cast<int>(steps->size()) == kill;
        };
        act(play);
        *killed = true;  // nor does the game write anything as it goes
        if (kill == 0) taken = *steps;
        play.launch();
        check(play, taken, kill);
    }
}

/// A disk that refuses a step on every file whose path ends so, while the game goes on.
inline void refuse(Play& play, DiskStep refused, std::string ending) {
    play.disk.area.disk().inject_fault = [=](DiskStep step, std::string_view path) {
        return step == refused && path.ends_with(ending);
    };
}

/// Picks the first step of a rename of a file whose path ends so.
inline std::function<bool(const TakenStep&)> rename_of(std::string ending) {
    return [=](const TakenStep& taken) { return taken.step == DiskStep::rename && taken.path.ends_with(ending); };
}

/// Whether the kill falls after the first step of the run without a kill that `from` picks, which then took place,
/// and at or before the first one after it that `to` picks, which then did not: between two writes that follow each
/// other at once.
inline bool killed_between(const std::vector<TakenStep>& taken, int kill,
                           const std::function<bool(const TakenStep&)>& from,
                           const std::function<bool(const TakenStep&)>& to) {
    const auto start = std::ranges::find_if(taken, from);
    if (start == taken.end()) return false;
    const auto end = std::find_if(start + 1, taken.end(), to);
    const int killed = kill - 1;
    return end != taken.end() && killed > start - taken.begin() && killed <= end - taken.begin();
}

}  // namespace tw
