/*
 * Turns layout units into window pixels for the drawing calls, and tests a button's hit circle
 * before drawing its picture, so that the picture shows this frame's state.
 */
#include "pony/creation/form.h"

#include "art/hud.h"

namespace tw {
namespace {

constexpr double narrowest_layout = 1300;
constexpr double icon_radius = 36;

}  // namespace

// With `A` at 1 and a window 1040 wide, `unit` falls to 0.8 and `right` is 1300, the least it can
// be. The edges and the middle are worked out from `unit`, so it must stay declared before them.
Form::Form(Game& owner, Canvas& onto)
    : game(owner),
      canvas(onto),
      unit(std::min(game.A, game.W / narrowest_layout)),
      right(game.W / unit),
      bottom(game.H / unit),
      middle{right / 2, bottom / 2} {}

void Form::picture(const Sheet& sheet, int frame, Vec2 at, Scale scale, Colour tint) const {
    canvas.sprite(sheet, frame, in_window(at), {.scale = {scale.x * unit, scale.y * unit}, .tint = tint});
}

void Form::label(std::string_view words, Vec2 at, double size, double fit) const {
    TextStyle style{.size = size * unit, .colour = colours::black, .align = Align::centre, .fit = fit * unit};
    // The shadow goes first, so that the white words cover it.
    canvas.text(words, in_window(at) + Vec2{0, 2}, style);
    style.colour = colours::white;
    style.outline = style.size / 20;
    canvas.text(words, in_window(at), style);
}

double Form::width_of(std::string_view words, double size) const {
    return canvas.measure(words, {}, {.size = size}).width();
}

bool Form::button(ChoiceIcon icon, Vec2 centre, double radius) const {
    const Hit state = hit(centre, radius);
    // Only the picture swells or shrinks. The hit circle keeps its radius.
    const double feedback = state == Hit::hover ? 1.08 : state == Hit::held ? 0.94 : 1;
    picture(art::SPCreatingPonyHUD2, frame_of(icon), centre, feedback * radius / icon_radius);
    return state == Hit::released;
}

}  // namespace tw
