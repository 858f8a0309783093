#pragma once

#include "pony/creation/design.h"
#include "pony/creation/form.h"

namespace tw {

/// A foal of this design sitting on its cloud, in a nappy and with the teat in its mouth.
void draw_preview(const Form& form, const PonyDesign& design, bool eyes_shut);

}  // namespace tw
