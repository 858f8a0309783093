#include "pony/creation/preview.h"

#include "art/creation.h"
#include "art/items.h"
#include "art/pony.h"

namespace tw {
namespace {

constexpr double foal_scale = 0.6;

// Where the layers hang, from the head's origin. Of a pair, this is the one on screen right.
constexpr Vec2 head{}, neck{0, 30}, tail{0, 248}, shoulder{59, 100}, hip{49, 169};
constexpr Vec2 ear{183, -218}, eye{123, -103}, nose{0, -34}, mouth{0, 24}, horn{0, -225};

struct Painter {
    Canvas& canvas;
    Vec2 origin;
    double unit;

    void one(const Sheet& sheet, int frame, Vec2 at, Colour tint, Scale scale = 1, double angle = 0) const {
        canvas.sprite(sheet, frame, origin + at * unit, {{scale.x * unit, scale.y * unit}, angle, tint});
    }
    void pair(const Sheet& sheet, int frame, Vec2 at, Colour tint, double scale = 1, double angle = 0) const {
        one(sheet, frame, at, tint, scale, angle);
        one(sheet, frame, {-at.x, at.y}, tint, {-scale, scale}, -angle);
    }
};

void draw_body(const Painter& paint, const PonyDesign& design, Colour coat, Colour outline) {
    paint.one(art::pony_tail, 0, tail, design.col[ColourPart::mane].colour());
    if (design.selected_race == Race::pegasus) {
        const Vec2 root{50, 60};
        paint.pair(art::SPPonyWingsActive, 0, root, coat, 1.3, 34);
        paint.pair(art::SPPonyWingsActive, 8, root, outline, 1.3, 34);
    }
    paint.one(art::SPPonyBody, 2, neck, outline, {1.3, 1.1});
    paint.one(art::SPPonyBody, 1, neck, coat);
    paint.pair(art::SPPonyHoov0, 0, hip, coat, 1, -6);
    paint.pair(art::SPPonyHoov0, 1, hip, outline, 1, -6);
    paint.one(art::SPPonyBody, 0, neck, coat);
    paint.one(art::SPItemPo, 0, neck, colours::white, 1.5);
    paint.pair(art::SPPonyHoov, 0, shoulder, coat, 1, -18);
    paint.pair(art::SPPonyHoov, 1, shoulder, outline, 1, -18);
}

void draw_head(const Painter& paint, const PonyDesign& design, Colour coat, Colour outline, bool eyes_shut) {
    paint.one(art::SPPonyHead, 0, head, coat);
    paint.one(art::SPPonyHead, 1, head, outline);
    paint.pair(art::SPPonyHead_ear, 0, ear, coat);
    paint.pair(art::SPPonyHead_ear, 1, ear, outline);

    paint.pair(art::SPPonyHead_eye0, 0, eye, colours::white);
    if (!eyes_shut) {
        paint.pair(art::SPPonyHead_eye2, 0, eye, design.col[ColourPart::eyes].colour());
        for (const double x : {eye.x, -eye.x}) paint.one(art::SPPonyHead_eye3, 0, {x, eye.y}, colours::white);
    }
    paint.pair(art::SPPonyHead_eye4, eyes_shut ? 4 : 0, eye, outline);
    paint.one(art::SPPonyHead_n, 0, nose, coat);
    paint.one(art::SPItemTeat, 1, mouth, colours::white, 1.3);

    paint.one(art::spr_hairs_f, 0, head, design.col[ColourPart::mane].colour());
    if (design.selected_race == Race::unicorn) {
        paint.one(art::SPPonyHead_corn, 0, horn, coat);
        paint.one(art::SPPonyHead_corn, 1, horn, outline);
    }
}

}  // namespace

void draw_preview(const Form& form, const PonyDesign& design, bool eyes_shut) {
    form.picture(art::creation_stage, 0, form.middle + Vec2{0, -100});

    const Painter paint{form.canvas, form.in_window(form.middle + Vec2{0, -80}), foal_scale * form.unit};
    const Hsv& coat = design.col[ColourPart::coat];
    draw_body(paint, design, coat.colour(), coat.colour(0.8));
    draw_head(paint, design, coat.colour(), coat.colour(0.8), eyes_shut);
}

}  // namespace tw
