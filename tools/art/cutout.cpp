/*
 * Crops a rendered surface to its ink and encodes the result as a PNG. The constructor finds the
 * inked bounds, copies that part as straight RGBA and then lets bleed() colour the clear pixels;
 * opaque() and png() only read the result. A surface without ink leaves the size at zero and no
 * pixels, so empty() has to be asked before png().
 */
#include "cutout.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <stdexcept>

namespace tw {

Cutout::Cutout(const Surface& surface) {
    const int full_width = cairo_image_surface_get_width(surface.get());
    const int full_height = cairo_image_surface_get_height(surface.get());
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Rows of a cairo ARGB32 image have no padding, so the width serves as the row length.
    const auto source = [&](int x, int y) { return argb[static_cast<std::size_t>(y) * full_width + x]; };

    int x0 = full_width, y0 = full_height, x1 = -1, y1 = -1;
    for (int y = 0; y < full_height; ++y) {
        for (int x = 0; x < full_width; ++x) {
            if (source(x, y) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = y;
        }
    }
    if (x1 < 0) return;

    // A clear margin of one pixel keeps a turned sprite's edges smooth.
    left = std::max(x0 - 1, 0);
    top = std::max(y0 - 1, 0);
    // The right edge is exclusive: ink in columns 10 to 19 of a wide surface gives left 9 and
    // width 12.
    width = std::min(x1 + 2, full_width) - left;
    height = std::min(y1 + 2, full_height) - top;
    pixels_.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = source(left + x, top + y);
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0) continue;
            const auto straight = [&](int shift) {
                // Undoes the premultiplication, rounding to nearest: a stored 64 under alpha 128
                // becomes (16320 + 64) / 128 = 128.
                return static_cast<std::uint8_t>(std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
            };
            at(x, y) = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
        }
    }
    bleed();
}

void Cutout::bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) continue;
            Pixel strongest{};
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    if (at(nx, ny).a > strongest.a) strongest = at(nx, ny);
                }
            }
            // Alpha stays 0, so a pixel filled here cannot be picked as another's strongest
            // neighbour, and working in place is sound.
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

bool Cutout::opaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

std::string Cutout::png() const {
    // The pixbuf borrows pixels_ without copying or freeing it, and front() needs at least one
    // pixel.
    const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> image{
        gdk_pixbuf_new_from_data(&pixels_.front().r, GDK_COLORSPACE_RGB, true, 8, width, height, width * 4, nullptr,
                                 nullptr),
        g_object_unref};
    gchar* bytes = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(image.get(), &bytes, &size, "png", nullptr, "compression", "3", nullptr)) {
        throw std::runtime_error("cannot encode a PNG");
    }
    std::string result(bytes, size);
    g_free(bytes);
    return result;
}

}  // namespace tw
