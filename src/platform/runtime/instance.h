#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/geometry.h"

namespace tw {

class Canvas;
class Runtime;
class Timer;
struct Species;

inline constexpr int frames_per_second = 60;

constexpr int seconds(double count) {
    return static_cast<int>(count * frames_per_second);
}

/// One thing in a room. The runtime owns it and calls its handlers, which are listed here in the order of a frame.
/// An instance that is created during a pass is left out of that pass, and one that is destroyed gets no further call.
class Instance {
public:
    Instance(Runtime& runtime, Vec2 at) : pos(at), runtime_(runtime) {}
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    /// Runs right after the constructor, when searches already find the instance.
    virtual void on_create() {}
    /// Runs after the room's creation code, oldest instance first.
    virtual void on_room_start() {}

    /// The time to pick up results from outside the game.
    virtual void on_async() {}
    virtual void on_begin_step() {}
    // Frame timers fire here.
    virtual void on_step() {}
    /// Runs after the physics step: bodies have moved and their contacts are known.
    virtual void on_contacts() {}
    virtual void on_end_step() {}
    /// The two world passes draw in room pixels, the two GUI passes in window pixels; all go from back to front.
    virtual void on_draw(Canvas&) {}
    virtual void on_draw_end(Canvas&) {}
    virtual void on_gui(Canvas&) {}
    virtual void on_gui_end(Canvas&) {}

    /// Runs when the room is left or the game ends, newest instance first, while all of them still exist.
    virtual void on_room_end() {}
    /// Runs on `destroy()`, when searches no longer find the instance; not when it merely ends with its room.
    virtual void on_destroy() {}

    /// The collision box, in room pixels. By default it is a point, which covers nothing.
    virtual Rect box() const { return Rect::around(pos, 0, 0); }

    /// Takes the instance out of the game at once. Its memory stays valid until the frame ends.
    void destroy();
    bool alive() const { return alive_; }

    Vec2 pos;
    int depth = 0;                 ///< A larger depth is drawn further back; equals are drawn oldest first.
    bool lasting = false;          ///< Lives on through room changes, with its timers.
    bool runs_while_held = false;  ///< Goes on, with its timers, while the game is held still.

private:
    friend class Runtime;
    friend class Timer;
    template <class T>
    friend class Handle;

    std::shared_ptr<const bool> life() const;
    void retire();

    Runtime& runtime_;
    Species* species_ = nullptr;
    Timer* first_timer_ = nullptr;
    std::int64_t serial_ = 0;
    bool alive_ = true;
    mutable std::shared_ptr<bool> life_;  // shared with the handles, and made for the first of them
};

/// A reference to an instance that reads as none once the instance is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* instance) : instance_(instance), life_(instance ? instance->life() : nullptr) {}

    T* get() const { return life_ && *life_ ? instance_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* instance_ = nullptr;
    std::shared_ptr<const bool> life_;
};

/// A countdown in frames, kept as a member of its instance: `Timer save_request{this, [this] { save(); }};`
/// Timers that fall due in the same frame fire in the order in which they are declared.
class Timer {
public:
    Timer(Instance* owner, std::function<void()> action);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starts the countdown afresh. With 1, it fires in the next timer pass.
    void set(int frames);
    void cancel() { due_ = never; }
    bool running() const { return due_ != never; }
    int frames_left() const;

private:
    friend class Runtime;
    static constexpr std::int64_t never = -1;

    const Runtime& runtime_;
    std::function<void()> action_;
    std::int64_t due_ = never;
    Timer* next_ = nullptr;
};

}  // namespace tw
