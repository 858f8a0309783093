#pragma once

#include "core/analytics.h"
#include "core/game.h"

namespace tw {

/// The handlers of `GAME`: start-up, the set-up of each room, music, income, autosave, tips and the developer keys.
/// It is the oldest instance, so it is the first in every step and the last to hear that a room ends.
class Controller final : public Object {
public:
    using Object::Object;

    void on_create() override;
    void on_room_start() override;
    void on_begin_step() override;
    void on_step() override;
    void on_room_end() override;

    Analytics analytics;

private:
    void set_up_home();
    void play_world_music();
    void keep_sparkle_loop_going();
    void answer_developer_keys();
    void count_towards_tips();
    void pay_passive_income();
    void autosave_environment();

    bool bLoopLock = false;               ///< The pause between two plays of the music is running.
    bool bLockStart = false;              ///< A play has been started, and its end has not been noticed yet.
    bool its_demo_banner_enagle = false;  ///< This is the first run, the one that shows tips.
    int help_showed = 0;                  ///< Frames counted towards them.
    bool isFirstLoaded = true;            ///< The first home of a new game has not been stored in this run.

    Timer passive_income_{this, [this] { pay_passive_income(); }};
    Timer music_pause_{this, [this] { bLoopLock = false; }};
    Timer environment_autosave_{this, [this] { autosave_environment(); }};
};

}  // namespace tw
