#pragma once

#include "pony/creation/design.h"
#include "pony/creation/form.h"

namespace tw {

/// The creation screen's three sliders: hue, saturation and value.
class ColourSliders {
public:
    /// Draws them and lets them set the colour.
    void run(const Form& form, Hsv& colour);
    bool dragged() const { return focus != nullptr; }

private:
    double Hsv::*focus = nullptr;  ///< What the slider that is being dragged sets.
};

}  // namespace tw
