/*
 * Queues input events as they arrive and replays them into per-key states, holding back for a
 * later frame what one frame could not show.
 */
#include "platform/runtime/input.h"

namespace tw {

void Input::push(const InputEvent& event) {
    const bool follows_move = !waiting_.empty() && waiting_.back().type == InputEvent::Type::move;
    if (event.type == InputEvent::Type::move && follows_move) {
        // Only a run of moves collapses; a click between two moves keeps its own place in the
        // queue.
        waiting_.back() = event;
    } else {
        waiting_.push_back(event);
    }
}

void Input::begin_frame() {
    for (State& key : states_) key.pressed = key.released = false;

    auto next = waiting_.begin();
    for (bool clicked = false; next != waiting_.end() && !clicked; ++next) {
        if (next->type == InputEvent::Type::move) {
            pointer_ = next->at;
            continue;
        }
        State& key = states_[static_cast<std::size_t>(next->key)];
        // A key changes once a frame at most: with a press and a release of one key waiting, the
        // release stops here and opens the next frame.
        if (key.pressed || key.released) break;

        const bool down = next->type == InputEvent::Type::press;
        key = {.pressed = down && !key.held, .held = down, .released = !down && key.held};
        clicked = next->key <= Key::middle_button;
        if (clicked) pointer_ = next->at;
    }
    waiting_.erase(waiting_.begin(), next);
}

void Input::clear_pointer() {
    states_[0] = states_[1] = states_[2] = {};
}

}  // namespace tw
