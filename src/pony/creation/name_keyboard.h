#pragma once

#include <string>

#include "pony/creation/form.h"

namespace tw {

/// The creation screen's keyboard of round keys, with an English and a Russian layout.
class NameKeyboard {
public:
    explicit NameKeyboard(bool russian) : russian_(russian) {}

    /// Draws the keyboard and lets it edit the name. True when the player is done.
    bool run(const Form& form, std::string& name);

private:
    bool russian_;
};

}  // namespace tw
