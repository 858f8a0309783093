#pragma once

#include <string_view>

#include "platform/runtime/draw_list.h"

namespace tw {

/// What draw handlers draw on. It only writes the frame's draw list, leaving out whatever could not be seen.
class Canvas {
public:
    explicit Canvas(const FontMetrics& font) : font_(font) {}

    /// A frame that the sheet does not have draws nothing.
    void sprite(const Sheet& sheet, int frame, Vec2 at, const Look& look = {}) {
        if (sheet.has(frame) && look.alpha > 0) layer_->emplace_back(SpriteDraw{&sheet, frame, at, look});
    }
    /// Stretches the sheet's box over an area.
    void stretch(const Sheet& sheet, int frame, const Rect& area, Colour tint = colours::white, double alpha = 1);
    /// Fills an area with the sheet, keeping its shape, so that it overhangs on two sides. The anchor, in fractions of
    /// the width and the height, is the point where the sheet's box and the area meet: by default their middles.
    void cover(const Sheet& sheet, int frame, const Rect& area, Vec2 anchor = {0.5, 0.5});

    void rectangle(const Rect& box, const Paint& paint) { rounded(box, 0, paint); }
    void rounded(const Rect& box, double corner_radius, const Paint& paint);
    void circle(Vec2 centre, double radius, const Paint& paint);
    void gradient(const Rect& box, Colour top, Colour bottom);
    void line(Vec2 from, Vec2 to, double width, const Paint& paint);
    void triangle(Vec2 a, Vec2 b, Vec2 c, const Paint& paint);
    /// A gauge on a black backing, filled from the left to `fraction`; its colour blends from `empty` to `full`.
    void bar(const Rect& box, double fraction, Colour empty, Colour full);

    /// "#" breaks the line.
    void text(std::string_view text, Vec2 at, const TextStyle& style);
    /// The box that such a text would fill.
    Rect measure(std::string_view text, Vec2 at, const TextStyle& style) const;

    /// The whole window, in GUI coordinates.
    Rect window() const { return {0, 0, list_.window.x, list_.window.y}; }
    void set_background(Colour colour) { list_.background = colour; }
    /// Frees the video memory in use. Pictures are loaded again when they are next drawn.
    void release_textures() { ++list_.texture_era; }

    void begin_world(Vec2 window, const View& view);
    void begin_gui() { layer_ = &list_.gui; }
    const DrawList& list() const { return list_; }

private:
    const FontMetrics& font_;
    DrawList list_;
    std::vector<Draw>* layer_ = &list_.world;
};

}  // namespace tw
