#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/canvas.h"
#include "platform/runtime/input.h"
#include "platform/runtime/instance.h"
#include "platform/runtime/kinds.h"
#include "platform/runtime/random.h"
#include "platform/runtime/system.h"
#include "platform/runtime/view.h"

namespace tw {

/// The game's rooms. The runtime only passes them along.
enum class Room : std::uint8_t;

/// Runs a game: owns its instances, takes them through the passes of each frame, and changes rooms.
class Runtime {
public:
    enum class Outcome { running, quit, restart };

    Runtime(const Platform& platform, Vec2 window_size);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Enters the first room.
    void start(Room first);
    /// Plays one sixtieth of a second and leaves its picture in `canvas`.
    Outcome run_frame();
    std::int64_t frame() const { return frame_; }

    Room room() const { return room_; }
    /// These three take effect when the frame ends, after the room end handlers. The last room asked for wins.
    void change_room(Room next) { next_room_ = next; }
    void quit() { outcome_ = Outcome::quit; }
    void restart() { outcome_ = outcome_ == Outcome::quit ? Outcome::quit : Outcome::restart; }
    /// Whether this frame is the last before the program ends.
    bool quitting() const { return outcome_ == Outcome::quit; }

    /// Holds the game still from the next frame on, or lets it go on. While it is held, only the instances that run
    /// while held take their passes, the others' timers wait, and the physics does not move. Letting it go on takes
    /// effect at once for the drawing, so that the frame in which a hold ends shows everything.
    void hold_still(bool held) { hold_next_ = held; }
    bool held_still() const { return held_; }

    /// Takes over a new instance and runs its create handler.
    template <class T>
    T& add(std::unique_ptr<T> instance) {
        T& added = *instance;
        adopt(std::move(instance), &tag<T>);
        return added;
    }

    // Searches by kind. A kind is any class, or any base class, of an instance.

    template <class T>
    Members<T> all() {
        return Members<T>(kind_of<T>());
    }
    template <class T>
    int count() {
        return kind_of<T>().count;
    }
    template <class T>
    bool exists() {
        return count<T>() > 0;
    }
    /// The oldest one, or null.
    template <class T>
    T* first() {
        const Members<T> members = all<T>();
        return members == members.end() ? nullptr : &*members;
    }
    template <class T>
    void destroy_all() {
        for (T& member : all<T>()) member.destroy();
    }

    /// The one whose position is nearest to a point, among those that pass the test; or null.
    template <class T, class Test>
    T* nearest(Vec2 point, Test test) {
        T* best = nullptr;
        double shortest = std::numeric_limits<double>::infinity();
        for (T& member : all<T>()) {
            if (!test(member)) continue;
            const double length = distance(point, member.pos);
            if (length < shortest) best = &member, shortest = length;
        }
        return best;
    }
    template <class T>
    T* nearest(Vec2 point) {
        return nearest<T>(point, [](const T&) { return true; });
    }

    /// The shortest gap between a box and the box of any one of them; infinite when there is none.
    template <class T>
    double gap_to(const Rect& box) {
        double shortest = std::numeric_limits<double>::infinity();
        for (const T& member : all<T>()) shortest = std::min(shortest, gap(box, member.box()));
        return shortest;
    }

    /// Whether a box overlaps the box of any one of them but `except`.
    template <class T>
    bool overlaps(const Rect& box, const Instance* except = nullptr) {
        for (const T& member : all<T>()) {
            if (&member != except && box.overlaps(member.box())) return true;
        }
        return false;
    }

    /// The frontmost one whose box covers a point, or null.
    template <class T>
    T* at(Vec2 point) {
        T* front = nullptr;
        for (T& member : all<T>()) {
            if (member.box().contains(point) && (!front || member.depth <= front->depth)) front = &member;
        }
        return front;
    }

    /// Where the pointer points in the room. Its place in the window is `input.pointer()`.
    Vec2 pointer_in_room() const { return view.to_room(input.pointer()); }
    /// The part of the room that the window shows.
    Rect visible_area() const;
    /// Seeds the dice from the clock.
    void randomize() { random = Random(system.clock_seed()); }

    System& system;
    SaveArea& saves;
    Http& http;
    Vec2 window;  ///< Its size as the game sees it; the host keeps it up to date.
    View view;
    Input input;
    Canvas canvas;
    Audio audio;
    Physics physics;
    Random random;

protected:
    /// Places a room's layout and runs its creation code.
    virtual void build_room(Room room) = 0;

private:
    friend class Instance;
    friend class Timer;

    template <class T>
    static constexpr char tag = 0;  // its address stands for the class

    template <class T>
    Kind& kind_of() {
        return find_kind(&tag<T>, [](Instance* instance) -> void* { return dynamic_cast<T*>(instance); });
    }

    Kind& find_kind(const void* class_tag, void* (*cast)(Instance*));
    void classify(Instance& instance);
    void adopt(std::unique_ptr<Instance> instance, const void* class_tag);
    bool runs(const Instance& instance) const { return instance.alive() && (!held_ || instance.runs_while_held); }
    void pass(void (Instance::*handler)());
    void draw_pass(void (Instance::*handler)(Canvas&));
    void fire_timers();
    void end_room();
    void sweep();

    std::vector<std::unique_ptr<Instance>> instances_;  // oldest first
    std::vector<Instance*> back_to_front_;
    std::unordered_map<const void*, Kind> kinds_;
    std::vector<Kind*> kinds_in_order_;
    std::unordered_map<const void*, Species> species_;

    Room room_{};
    std::optional<Room> next_room_;
    Outcome outcome_ = Outcome::running;
    std::int64_t frame_ = 0;
    std::int64_t timer_clock_ = 0;
    std::int64_t instances_made_ = 0;
    bool needs_sweep_ = false;
    bool held_ = false;
    bool hold_next_ = false;
};

}  // namespace tw
