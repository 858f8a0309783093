#pragma once

#include "core/panel.h"
#include "pony/creation/design.h"
#include "pony/creation/name_keyboard.h"
#include "pony/creation/sliders.h"

namespace tw {

class o_pony_soul;

/// The screen on which the player makes a pony: the first one, or one that hatches from an egg.
class o_create_pony final : public Panel {
public:
    o_create_pony(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

    /// Set by whoever opens it for an egg. The player may then cancel, and stays in the room.
    bool from_egg = false;
    PonyDesign design;

private:
    enum class Mode { editor, confirmation, keyboard };

    void run_editor(const Form& form);
    void run_choices(const Form& form);
    void run_confirmation(const Form& form);
    void switch_to(Mode next);
    void make_pony();
    /// Spends the egg for the foal whose file has just been written. False when the foal is not born after all.
    bool hatch(const o_pony_soul& soul);

    Mode mode = Mode::editor;
    ColourPart selected_item = ColourPart::mane;  ///< What the sliders edit.
    int to_blink = 0;                             ///< The preview's blink clock.
    ColourSliders sliders_;
    NameKeyboard keyboard_;
};

}  // namespace tw
