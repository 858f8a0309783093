#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/runtime/geometry.h"

namespace tw {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface make_surface(int width, int height);
Painter make_painter(const Surface& surface);

/// One SVG sheet, with everything that it borrows from other files pasted in. Throws when the source is faulty.
class SvgSheet {
public:
    explicit SvgSheet(const std::filesystem::path& file);

    /// One frame, with the view box stretched over exactly this many pixels.
    Surface render(int frame, int width, int height) const;

    Rect box;
    double scale = 1;  ///< Pixels per unit at the largest size shown in a window 1080 pixels tall.
    int frames = 0;
    std::set<std::filesystem::path> borrowed;  ///< The other files that went into it.

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

}  // namespace tw
