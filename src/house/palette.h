#pragma once

#include <array>

#include "core/game.h"

namespace tw {

/// The paints, in two rows of four. Five of them are the colours of a new home's sections.
inline constexpr std::array<Colour, 8> swatch_colours{{
    {241, 192, 68},
    {255, 243, 67},
    {62, 181, 241},
    {206, 78, 92},
    {255, 209, 207},
    {215, 86, 156},
    {152, 101, 166},
    {152, 187, 94},
}};

/// The eight pots of paint in the window's bottom left corner. A press on one paints the palette's target.
class o_setcolor final : public Object {
public:
    o_setcolor(Game& owner, Vec2 at, Object& target);

    void on_gui(Canvas& canvas) override;

    Handle<Object> cinst;  ///< The target, of any kind. Once it is gone the palette hides.
};

/// Colour mode's pick: selects what the player presses in the room, and opens the palette on it.
void pick_paint_target(Game& game);

/// Selects a thing for painting: it is outlined, and the palette opens on it, so that the next swatch paints it.
void choose_paint_target(Game& game, Object& target);

/// Whether the pointer is on a swatch of a palette that is shown.
bool on_a_swatch(Game& game);

/// What the palette paints, if it is of this kind.
template <class Kind>
Kind* paint_target(Game& game) {
    const o_setcolor* palette = game.first<o_setcolor>();
    return palette ? dynamic_cast<Kind*>(palette->cinst.get()) : nullptr;
}

}  // namespace tw
