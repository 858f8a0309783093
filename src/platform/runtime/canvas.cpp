/*
 * Turns drawing calls into entries at the end of one of a draw list's two layers. begin_world
 * empties both layers and aims layer_ at the world; begin_gui then sends the same calls to the GUI
 * layer, so it has to come second in a frame. Circles and bars reduce to rounded boxes, and
 * stretch and cover to scaled sprites.
 */
#include "platform/runtime/canvas.h"

#include <algorithm>

namespace tw {

void Canvas::begin_world(Vec2 window, const View& view) {
    list_.window = window;
    list_.view = view;
    // Only the layers start afresh. The background and the texture era carry over from the last
    // frame.
    list_.world.clear();
    list_.gui.clear();
    layer_ = &list_.world;
}

void Canvas::stretch(const Sheet& sheet, int frame, const Rect& area, Colour tint, double alpha) {
    const Scale scale{area.width() / sheet.box.width(), area.height() / sheet.box.height()};
    // The box's left edge lies box.left * scale.x from the sprite's position, so that offset is
    // taken off. A box from -10 to 30 over an area from 100 to 180 gives scale 2 and x = 120.
    sprite(sheet, frame, {area.left - sheet.box.left * scale.x, area.top - sheet.box.top * scale.y},
           {.scale = scale, .tint = tint, .alpha = alpha});
}

void Canvas::cover(const Sheet& sheet, int frame, const Rect& area, Vec2 anchor) {
    // The larger ratio leaves no side short: a 100 by 50 box over a 200 by 200 area takes scale 4
    // and becomes 400 by 200.
    const double scale = std::max(area.width() / sheet.box.width(), area.height() / sheet.box.height());
    const auto meeting = [&](const Rect& box) {
        return Vec2{box.left + anchor.x * box.width(), box.top + anchor.y * box.height()};
    };
    sprite(sheet, frame, meeting(area) - meeting(sheet.box) * scale, {.scale = scale});
}

void Canvas::rounded(const Rect& box, double corner_radius, const Paint& paint) {
    if (paint.alpha > 0 && box.width() > 0 && box.height() > 0) {
        layer_->emplace_back(BoxDraw{box, corner_radius, paint});
    }
}

void Canvas::circle(Vec2 centre, double radius, const Paint& paint) {
    rounded(Rect::around(centre, radius, radius), radius, paint);
}

void Canvas::gradient(const Rect& box, Colour top, Colour bottom) {
    layer_->emplace_back(GradientDraw{box, top, bottom});
}

void Canvas::line(Vec2 from, Vec2 to, double width, const Paint& paint) {
    if (paint.alpha > 0 && from != to) layer_->emplace_back(LineDraw{from, to, width, paint});
}

void Canvas::triangle(Vec2 a, Vec2 b, Vec2 c, const Paint& paint) {
    if (paint.alpha > 0) layer_->emplace_back(TriangleDraw{{a, b, c}, paint});
}

void Canvas::bar(const Rect& box, double fraction, Colour empty, Colour full) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double border = std::max(1.0, box.height() / 6);
    rounded(box.grown(border), box.height(), {colours::black});
    rounded({box.left, box.top, box.left + box.width() * fraction, box.bottom}, box.height(),
            {mix(empty, full, fraction)});
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
    if (style.alpha > 0 && style.size > 0 && !text.empty())
        layer_->emplace_back(TextDraw{std::string(text), at, style});
}

Rect Canvas::measure(std::string_view text, Vec2 at, const TextStyle& style) const {
    return set_text(text, at, style, font_).box;
}

}  // namespace tw
