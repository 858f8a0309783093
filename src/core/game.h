#pragma once

#include <memory>
#include <utility>

#include "core/rooms.h"
#include "core/saves/environment.h"
#include "core/saves/settings.h"
#include "core/saves/stats.h"
#include "platform/runtime/runtime.h"

namespace tw {

class Object;
class o_pony;

/// The state that all of the game shares. What is saved lies in the three records that it is built on.
struct GAME : Stats, Settings, Belongings {
    Config config;

    // The window, measured anew at the start of every frame.
    double W = 0, H = 0;    ///< Its size in pixels.
    double CW = 0, CH = 0;  ///< Its centre.
    double A = 0;           ///< The GUI scale, H / 1050.
    double AW = 0, AH = 0;  ///< The scale of a layout designed for 800 by 500: W / 800 and H / 500.

    Vec2 camera{2048, 2048};  ///< The camera target: the room point at the middle of the window.
    double view_scale = 1;    ///< Room pixels per window pixel.

    // The HUD's modes.
    bool isCameraMode = false;    ///< The pointer drags the camera.
    bool isMovementMode = false;  ///< The pointer drags furniture.
    bool isColorMode = false;     ///< The pointer picks what to paint.
    bool isWallMode = false;      ///< Within colour mode, it picks walls,
    bool isFloorMode = false;     ///< or floors.

    Handle<Object> objectReference;  ///< The fixture or edit handle that is selected for editing.
    bool isObjectCaptured = false;   ///< A fixture is being held.
    bool onBarberChair = false;      ///< A pony sits on the barber's chair.

    Handle<Object> CurrentTaked;    ///< The one pony, item or hose nozzle that the pointer moves.
    Handle<o_pony> mypony;          ///< The pony nearest to the pointer.
    Handle<o_pony> pony_captured;   ///< The pony that the camera follows.
    Handle<o_pony> interact_pony;   ///< The pony in focus mode,
    bool interactive_pony = false;  ///< and whether that mode is on.

    bool isStarted = false;  ///< Play has resumed at the saved location, so each world room now records itself.
    bool isClear = false;    ///< A reset is under way: the room's end must not save the old game again.

    bool adsInit = false;         ///< The ad network has been initialised.
    bool isRewarded = false;      ///< The next video watched to its end pays ten stars.
    bool advers_is_show = false;  ///< A commercial break covers the window.
};

/// A second base for whatever holds units that have left the stock but are still the player's: an item in the room,
/// or what the ponies have on. They go back at the room's end, so a save before then counts them as in stock.
class OutOfStock {
public:
    virtual ~OutOfStock() = default;

    /// Adds the units that it holds to the counts.
    virtual void count_into(PerStock<int>& counts) const = 0;
};

/// One run of the game, from a launch or a reset to its end.
class Game : public Runtime, public GAME {
public:
    using Runtime::Runtime;

    /// Makes an object at a point of the room; further arguments go to its constructor.
    template <class T, class... Arguments>
    T& create(Vec2 at = {}, Arguments&&... arguments) {
        return add(std::make_unique<T>(*this, at, std::forward<Arguments>(arguments)...));
    }

    bool in(Room which) const { return room() == which; }

    /// Takes the window's measures for this frame.
    void measure_window() {
        W = window.x;
        H = window.y;
        CW = W / 2;
        CH = H / 2;
        A = H / 1050;
        AW = W / 800;
        AH = H / 500;
    }

    /// Writes the coins, the stars, the stock and the work counters. The file counts all that the player owns, so that
    /// a crash loses nothing that was out of the stock.
    void save_stats() {
        Stats owned = static_cast<const Stats&>(*this);
        for (const OutOfStock& holder : all<OutOfStock>()) holder.count_into(owned.item_count);
        SCR_PlayerStats(saves, StatsMode::save, owned);
    }
};

/// An instance of this game.
class Object : public Instance {
public:
    Object(Game& owner, Vec2 at) : Instance(owner, at), game(owner) {}

    Game& game;
};

}  // namespace tw
