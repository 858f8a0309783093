/*
 * Ends instances and links their timers to them. Handles share one flag with their instance, which
 * retire and the destructor clear.
 */
#include "platform/runtime/instance.h"

#include "platform/runtime/runtime.h"

namespace tw {

Instance::~Instance() {
    if (life_) *life_ = false;
}

void Instance::destroy() {
    if (!alive_) return;
    // Retiring first makes alive() false, so a second destroy() from within the handler returns at
    // once.
    retire();
    on_destroy();
}

void Instance::retire() {
    alive_ = false;
    if (life_) *life_ = false;
    for (Kind* kind : species_->kinds) --kind->count;
    runtime_.needs_sweep_ = true;
}

std::shared_ptr<const bool> Instance::life() const {
    if (!life_) life_ = std::make_shared<bool>(alive_);
    return life_;
}

Timer::Timer(Instance* owner, std::function<void()> action) : runtime_(owner->runtime_), action_(std::move(action)) {
    // Appending at the tail keeps the timers in order of declaration.
    Timer** last = &owner->first_timer_;
    while (*last) last = &(*last)->next_;
    *last = this;
}

void Timer::set(int frames) {
    // The clock advances before timers are compared with it, so a due time at or before the
    // present would never match.
    due_ = runtime_.timer_clock_ + std::max(frames, 1);
}

int Timer::frames_left() const {
    return running() ? static_cast<int>(due_ - runtime_.timer_clock_) : 0;
}

}  // namespace tw
