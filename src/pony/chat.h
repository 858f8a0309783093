#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace tw {

struct PonyRecord;

/// One speech bubble at the bottom of the window. It pushes the earlier ones up, holds for two seconds, and fades.
class o_chat final : public Object {
public:
    o_chat(Game& owner, Vec2 at, const PonyRecord& speaker, std::string_view line);

    void on_create() override;
    void on_step() override;
    void on_gui(Canvas& canvas) override;

    /// Starts fading at once.
    void fade() { mode = Mode::fading; }

    const std::string dialog_name;
    const std::string dialog_text;
    const Colour dialog_color;

private:
    enum class Mode { holding, fading };

    Mode mode = Mode::holding;
    double pos_y = -96;     ///< Its centre, from the window's bottom edge,
    double pos_y2 = 0;      ///< and its speed.
    double lift_ = 0;       // above that place, to keep off a pony's face
    double opacity_ = 1.2;  // above 1 it is simply opaque
    Timer hold_{this, [this] { fade(); }};
};

/// The pony says a line of its own, which becomes its `MyDialog`.
void dialog_create(o_pony& pony, std::string_view line);

}  // namespace tw
