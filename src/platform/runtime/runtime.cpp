/*
 * Drives the game frame by frame: input, the step passes with timers and physics among them, then
 * the drawing passes, and last any room change. Destroyed instances stay in the lists, marked as
 * not alive, until sweep frees them at the end of the frame, so handlers may destroy and create
 * while a pass is running. Searches rest on lists by kind, which adopt extends, find_kind starts
 * on demand and retire counts down.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <utility>

namespace tw {

Runtime::Runtime(const Platform& platform, Vec2 window_size)
    : system(platform.system),
      saves(platform.saves),
      http(platform.http),
      window(window_size),
      canvas(platform.font),
      audio(platform.speaker) {}

Runtime::~Runtime() {
    audio.stop_all();
}

void Runtime::start(Room first) {
    room_ = first;
    view = {};
    build_room(first);
    pass(&Instance::on_room_start);
}

Runtime::Outcome Runtime::run_frame() {
    ++frame_;
    // Fixed here for the whole step half of the frame, so that a hold asked for by a handler
    // cannot stop a pass midway.
    held_ = hold_next_;
    input.begin_frame();
    audio.begin_frame();

    pass(&Instance::on_async);
    pass(&Instance::on_begin_step);
    fire_timers();
    pass(&Instance::on_step);
    if (!held_) physics.step();
    pass(&Instance::on_contacts);
    pass(&Instance::on_end_step);

    // What let the game go on in this frame, such as an ad that closed, uncovers the room, which is drawn at once.
    held_ = held_ && hold_next_;
    canvas.begin_world(window, view);
    draw_pass(&Instance::on_draw);
    draw_pass(&Instance::on_draw_end);
    canvas.begin_gui();
    draw_pass(&Instance::on_gui);
    draw_pass(&Instance::on_gui_end);

    if (outcome_ != Outcome::running || next_room_) end_room();
    sweep();
    // The request is cleared before the room starts, so one made while the new room is being built
    // survives for the next frame.
    if (outcome_ == Outcome::running && next_room_) start(*std::exchange(next_room_, std::nullopt));
    return outcome_;
}

Rect Runtime::visible_area() const {
    const Vec2 far_corner = view.to_room(window);
    return {view.corner.x, view.corner.y, far_corner.x, far_corner.y};
}

void Runtime::adopt(std::unique_ptr<Instance> instance, const void* class_tag) {
    Instance& added = *instances_.emplace_back(std::move(instance));
    added.serial_ = ++instances_made_;
    // An unordered_map keeps its elements in place when it grows, so pointers to a Species or a
    // Kind stay good.
    added.species_ = &species_[class_tag];
    classify(added);
    for (Kind* kind : added.species_->kinds) {
        kind->members.push_back({&added, kind->cast(&added)});
        ++kind->count;
    }
    // Comes last because the handler may already search for the instance, or destroy it, which
    // lowers the counts raised above.
    added.on_create();
}

void Runtime::classify(Instance& instance) {
    Species& species = *instance.species_;
    // Kinds are tried once per class, not per instance. If a species has tried 3 kinds and a
    // fourth appears, only the fourth is cast.
    for (; species.kinds_tried < kinds_in_order_.size(); ++species.kinds_tried) {
        Kind* kind = kinds_in_order_[species.kinds_tried];
        if (kind->cast(&instance)) species.kinds.push_back(kind);
    }
}

Kind& Runtime::find_kind(const void* class_tag, void* (*cast)(Instance*)) {
    const auto [entry, is_new] = kinds_.try_emplace(class_tag);
    Kind& kind = entry->second;
    if (!is_new) return kind;

    kind.cast = cast;
    kinds_in_order_.push_back(&kind);
    for (const auto& instance : instances_) {
        // Brings the species up to date even when the instance is dead. Without it, retiring a
        // member later would not lower this kind's count.
        classify(*instance);
        void* const member = instance->alive() ? cast(instance.get()) : nullptr;
        if (member) kind.members.push_back({instance.get(), member});
    }
    kind.count = static_cast<int>(kind.members.size());
    return kind;
}

// The passes count by index, because a handler may add to the list under them.
void Runtime::pass(void (Instance::*handler)()) {
    for (std::size_t i = 0, present = instances_.size(); i < present; ++i) {
        if (runs(*instances_[i])) (*instances_[i].*handler)();
    }
}

void Runtime::draw_pass(void (Instance::*handler)(Canvas&)) {
    // The order of the last pass mostly still holds; it is only worked out again when something came, went or moved.
    const auto further_back = [](const Instance* a, const Instance* b) {
        // Serial numbers are unique, so no two instances tie and the unstable sort still gives one
        // definite order.
        return a->depth != b->depth ? a->depth > b->depth : a->serial_ < b->serial_;
    };
    // Works because both lists lose the same instances in a sweep and new ones join at the end, so
    // the size tells where the newcomers begin.
    for (std::size_t i = back_to_front_.size(); i < instances_.size(); ++i)
        back_to_front_.push_back(instances_[i].get());
    if (!std::ranges::is_sorted(back_to_front_, further_back)) std::ranges::sort(back_to_front_, further_back);

    for (Instance* instance : back_to_front_) {
        if (runs(*instance)) (instance->*handler)(canvas);
    }
}

void Runtime::fire_timers() {
    ++timer_clock_;
    for (std::size_t i = 0, present = instances_.size(); i < present; ++i) {
        const Instance& owner = *instances_[i];
        const bool waits = held_ && !owner.runs_while_held;
        for (Timer* timer = owner.first_timer_; timer && owner.alive(); timer = timer->next_) {
            // Moves the due time along with the clock: a timer with 5 frames left still has 5
            // after a held frame.
            if (waits && timer->running()) ++timer->due_;
            if (timer->due_ != timer_clock_) continue;
            // Cancelled before the action runs, so that the action can set the same timer again.
            timer->cancel();
            timer->action_();
        }
    }
}

void Runtime::end_room() {
    for (std::size_t i = instances_.size(); i-- > 0;) {
        if (instances_[i]->alive()) instances_[i]->on_room_end();
    }
    for (const auto& instance : instances_) {
        // Retired rather than destroyed, so on_destroy does not run for instances that end with
        // their room.
        if (instance->alive() && !instance->lasting) instance->retire();
    }
}

void Runtime::sweep() {
    if (!std::exchange(needs_sweep_, false)) return;
    for (Kind* kind : kinds_in_order_) {
        // The count covers the living and the list also the dead, so equal numbers mean that there
        // is nothing to remove.
        if (std::cmp_equal(kind->members.size(), kind->count)) continue;
        std::erase_if(kind->members, [](const Kind::Member& member) { return !member.instance->alive(); });
    }
    std::erase_if(back_to_front_, [](const Instance* instance) { return !instance->alive(); });
    // Must come last: it frees the instances, and the two clean-ups above still read alive()
    // through their pointers.
    std::erase_if(instances_, [](const auto& instance) { return !instance->alive(); });
}

}  // namespace tw
