#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/panel.h"

namespace tw {

/// The talk menu: six things to say to a pony, which answers each in a bubble. The action bar closes it.
class o_dial final : public Panel {
public:
    o_dial(Game& owner, Vec2 at, Handle<o_pony> pony);

    void on_gui(Canvas& canvas) override;

    /// Where its rows end, in window pixels.
    double right_edge() const;

private:
    void answer(std::size_t topic);
    void learn_name();

    Handle<o_pony> instigator;                    ///< The pony that is asked.
    std::array<std::string_view, 6> p_questions;  ///< The wordings picked for this opening.
    std::string name_answer_;
    Vec2 dial_pos;           ///< The left end of the first row,
    double dial_ost_y;       ///< and the step to the next.
    double words_size_ = 0;  ///< Of every question, measured anew only when the window changes,
    Vec2 sized_for_{};       ///< as it was then.

    Timer answ_lock{this, [] {}};  ///< While it runs, no further answer comes.
    Timer name_lookup_{this, [this] { learn_name(); }};
};

}  // namespace tw
