#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/geometry.h"

namespace tw {

/// The pointer's buttons (a touch is the left one) and the keys that the game knows.
enum class Key : std::uint8_t {
    left_button,
    right_button,
    middle_button,
    // clang-format off
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    // clang-format on
    escape,
    shift,
    control,
    up,
    down,
    f3,
    f12,
};

inline constexpr int key_count = static_cast<int>(Key::f12) + 1;

struct InputEvent {
    enum class Type : std::uint8_t { move, press, release };

    Type type = Type::move;
    Key key = Key::left_button;
    Vec2 at;  ///< In window pixels; keys leave it unused.
};

/// The pointer and the keyboard as they stand in this frame.
/// A press and a release between two frames are seen on two successive frames, each where it happened.
class Input {
public:
    void push(const InputEvent& event);
    void begin_frame();

    /// In window pixels.
    Vec2 pointer() const { return pointer_; }

    bool pressed(Key key = Key::left_button) const { return state(key).pressed; }
    bool held(Key key = Key::left_button) const { return state(key).held; }
    bool released(Key key = Key::left_button) const { return state(key).released; }

    /// The same, of any of the pointer's buttons.
    bool any_pressed() const { return any(&State::pressed); }
    bool any_held() const { return any(&State::held); }
    bool any_released() const { return any(&State::released); }

    /// Forgets the pointer's buttons: a press that is under way shows nothing more, not even its release.
    void clear_pointer();

private:
    struct State {
        bool pressed = false, held = false, released = false;
    };

    const State& state(Key key) const { return states_[static_cast<std::size_t>(key)]; }
    bool any(bool State::*what) const { return states_[0].*what || states_[1].*what || states_[2].*what; }

    std::array<State, key_count> states_;
    Vec2 pointer_{-1000, -1000};
    std::vector<InputEvent> waiting_;
};

}  // namespace tw
