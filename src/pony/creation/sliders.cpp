/*
 * Each frame finds which slider was pressed, sets its component from the pointer, and then draws
 * all three from the colour just set. The slider in focus is kept between frames as a pointer to
 * the component, so a drag goes on when the pointer leaves the track.
 */
#include "pony/creation/sliders.h"

#include "art/creation.h"

namespace tw {
namespace {

struct Track {
    double Hsv::*component;
    int frame;
    double above_bottom;
};

constexpr Track tracks[] = {{&Hsv::hue, 0, 330}, {&Hsv::saturation, 1, 280}, {&Hsv::value, 2, 230}};
constexpr double half_length = 310;
constexpr int tray_frame = 1;

Vec2 middle_of(const Form& form, const Track& track) {
    return {form.middle.x, form.bottom - track.above_bottom};
}

double value_under_pointer(const Form& form) {
    // A pointer at the middle gives 312 / 2.45, floored to 127, plus 1: 128. Beyond the ends the
    // value stays at 1 or 255, so dragging never sets 0.
    return std::clamp(std::floor((form.pointer().x - form.middle.x + 312) / 2.45) + 1, 1.0, 255.0);
}

void draw_tracks(const Form& form, const Hsv& colour) {
    // The saturation track is see-through, over a strip of the pure hue.
    const Vec2 centre = middle_of(form, tracks[1]);
    form.picture(art::creation_stage, tray_frame, centre);
    form.canvas.rectangle(Rect::around(centre, 308, 12).scaled(form.unit), {Colour::from_hsv(colour.hue, 255, 255)});

    for (const Track& track : tracks) {
        const Vec2 middle = middle_of(form, track);
        form.picture(art::SPCreatingPonyHud1, track.frame, middle, {2, 1});
        // Maps 0 to 255 onto -310 to 310: a value of 51 puts the knob at -186.
        form.picture(art::SPSlider, 0, middle + Vec2{half_length * (2 * (colour.*track.component) / 255 - 1), 0});
    }
}

}  // namespace

void ColourSliders::run(const Form& form, Hsv& colour) {
    const Input& input = form.game.input;
    for (const Track& track : tracks) {
        const bool over = Rect::around(middle_of(form, track), half_length, 16).contains(form.pointer());
        // A slider takes focus only while none has it, so a drag that crosses another track does
        // not change hands.
        if (!focus && over && input.any_pressed()) focus = track.component;
    }
    if (focus) colour.*focus = value_under_pointer(form);
    // Comes after the value is set, so the frame of the release still counts. The second test ends
    // a drag when no button is held, even if no release was seen.
    if (input.any_released() || !input.any_held()) focus = nullptr;
    draw_tracks(form, colour);
}

}  // namespace tw
