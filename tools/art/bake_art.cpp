// Turns SVG sheets into what the game loads, what the code includes, and what an artist reviews.
//
// A baked sheet is one line of JSON followed by PNG images. The JSON lists the levels, largest first; a level
// lists, for every frame, the box that its image covers and where the image lies.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cutout.h"
#include "svg_sheet.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double largest_side = 4096;  // what every graphics card takes
// Reduced levels whose longer side would fall below this many pixels are left out.
constexpr double smallest_side = 24;
constexpr std::array level_sizes{1.0, 0.75, 0.5, 0.25, 0.125};  // 0.75 suits the window at its usual size

// Rounds to the nearest pixel but gives at least 1, so that a very thin box still yields an image.
int pixels(double units, double scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

void write_file(const fs::path& file, const std::string& content) {
    // A bare file name has an empty parent path; making it absolute first gives a directory that
    // can be created.
    fs::create_directories(fs::absolute(file).parent_path());
    // Flushing before the check brings out errors that would otherwise surface unnoticed when the
    // stream closes.
    if (!(std::ofstream(file, std::ios::binary) << content).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void write_png(const fs::path& file, const Surface& surface) {
    fs::create_directories(fs::absolute(file).parent_path());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Appends its PNGs to `images`, which all levels of a sheet share. Offsets therefore count from
// the first image of the first level, not from the start of the file.
json bake_level(const SvgSheet& sheet, double scale, std::string& images) {
    const int width = pixels(sheet.box.width(), scale), height = pixels(sheet.box.height(), scale);
    // Divides by the rounded pixel count instead of using `scale`. A box 10.3 units wide at scale
    // 0.5 becomes 5 pixels of 2.06 units each, not 2, and the boxes have to match that.
    const auto x = [&](int pixel) { return sheet.box.left + pixel * sheet.box.width() / width; };
    const auto y = [&](int pixel) { return sheet.box.top + pixel * sheet.box.height() / height; };

    json frames = json::array();
    for (int frame = 0; frame < sheet.frames; ++frame) {
        const Cutout cut(sheet.render(frame, width, height));
        if (cut.empty()) {
            // A null holds the place of an empty frame, so that a position in the list remains the
            // frame's number.
            frames.push_back(nullptr);
            continue;
        }
        const std::string png = cut.png();
        frames.push_back({{"box", {x(cut.left), y(cut.top), x(cut.left + cut.width), y(cut.top + cut.height)}},
                          {"opaque", cut.opaque()},
                          {"offset", images.size()},
                          {"bytes", png.size()}});
        // Has to follow the entry above, which takes the size of `images` so far as this image's
        // offset.
        images += png;
    }
    return {{"scale", scale}, {"frames", frames}};
}

void bake(const fs::path& source, const fs::path& target, bool high_density) {
    const SvgSheet sheet(source);
    const double side = std::max(sheet.box.width(), sheet.box.height());
    // Lowers the scale where needed so that the longer side stays within largest_side.
    const double stated = std::min(sheet.scale, largest_side / side);

    std::string images;
    json levels = json::array();
    const double dense = std::min(2 * stated, largest_side / side);
    // The dense level is worth its bytes only if the size limit leaves it clearly larger. For a
    // side of 1000 the limit is a scale of 4.096: a stated 3 gets a dense level at 4.096, above
    // 3.6, but a stated 3.6 gets none, as 4.096 is below 4.32.
    if (high_density && dense > 1.2 * stated) levels.push_back(bake_level(sheet, dense, images));
    // Becomes 1 after a dense level and 0 otherwise, which is where the loop puts the full stated
    // size.
    const std::size_t stated_level = levels.size();
    for (const double size : level_sizes) {
        const double scale = stated * size;
        // The stated size is baked however small it is, because stated_level must point at a
        // level. For a side of 100 at scale 1, the quarter (25 pixels) is kept and the eighth
        // (12.5) dropped.
        if (size == 1 || side * scale >= smallest_side) levels.push_back(bake_level(sheet, scale, images));
    }

    const json index{{"box", {sheet.box.left, sheet.box.top, sheet.box.right, sheet.box.bottom}},
                     {"stated_level", stated_level},
                     {"levels", levels}};
    // The compact dump contains no line break, so the first one in the file ends the index,
    // whatever bytes the images hold.
    write_file(target, index.dump() + "\n" + images);

    std::string depfile;
    const auto escaped = [](const fs::path& path) { return CLI::detail::find_and_replace(path.string(), " ", "\\ "); };
    for (const fs::path& file : sheet.borrowed) depfile += " " + escaped(file);
    // Writes a make-style dependency rule beside the target, naming the borrowed files too, so
    // that a build that reads it bakes again when one of them changes.
    write_file(target.string() + ".d", escaped(target) + ": " + escaped(source) + depfile + "\n");
}

// The doubled braces print as literal ones and the precision applies to each edge, giving for
// example {-188.0, 98.0, 188.0, 198.0}.
std::string rect_literal(const json& box) {
    const std::vector<double> edges = box;
    return fmt::format("{{{:.1f}}}", fmt::join(edges, ", "));
}

/// Leaves the header alone when nothing in it changed, so that touching up a picture seldom recompiles anything.
void write_header(const fs::path& target, const std::vector<fs::path>& sheets) {
    std::string header = "// Written by bake_art.\n#pragma once\n\n#include \"platform/runtime/sheet.h\"\n\n";
    header += "namespace tw::art {\n";
    for (const fs::path& file : sheets) {
        json index;
        // Reads the one JSON value at the front and leaves the images behind it unparsed.
        std::ifstream(file) >> index;
        std::vector<std::string> inked;
        for (const json& frame : index["levels"][index["stated_level"].get<std::size_t>()]["frames"]) {
            // An empty rectangle stands for an empty frame, which keeps the array indexed by frame
            // number.
            inked.push_back(frame.is_null() ? "{}" : rect_literal(frame["box"]));
        }
        // The file's stem becomes a C++ identifier, so a baked sheet must be named like one.
        header += fmt::format(
            "\ninline constexpr Rect {0}_inked[]{{{1}}};\ninline constexpr Sheet {0}{{\"{0}\", {2}, {0}_inked}};\n",
            file.stem().string(), fmt::join(inked, ", "), rect_literal(index["box"]));
    }
    header += "\n}  // namespace tw::art\n";
    // A target that does not exist yet reads as empty text, differs, and so gets written.
    if ((std::ostringstream{} << std::ifstream(target).rdbuf()).str() != header) write_file(target, header);
}

/// All the frames side by side, numbered, each with a dot on its origin.
void write_contact_sheet(const fs::path& source, const fs::path& target, double scale) {
    constexpr int page_width = 1900, margin = 6;
    const SvgSheet sheet(source);
    // Zero is what run() passes when no scale was given.
    if (scale == 0) scale = sheet.scale;
    const int width = pixels(sheet.box.width(), scale), height = pixels(sheet.box.height(), scale);
    // At least one column, even if a frame is wider than the page, and no more than there are
    // frames. Frames 300 pixels wide fit 6 to a row (1900 / 306), so 14 of them take 3 rows.
    const int columns = std::clamp(page_width / (width + margin), 1, sheet.frames);
    const int rows = (sheet.frames + columns - 1) / columns;

    const Surface page = make_surface(columns * (width + margin) + margin, rows * (height + margin) + margin);
    const Painter painter = make_painter(page);
    cairo_t* const cr = painter.get();
    cairo_set_source_rgb(cr, 0.62, 0.66, 0.72);
    cairo_paint(cr);
    for (int frame = 0; frame < sheet.frames; ++frame) {
        const int x = margin + frame % columns * (width + margin), y = margin + frame / columns * (height + margin);
        cairo_set_source_rgb(cr, 0.78, 0.83, 0.86);
        cairo_rectangle(cr, x, y, width, height);
        cairo_fill(cr);
        // The rendered surface is a temporary, but cairo holds its own reference to it while it is
        // the source.
        cairo_set_source_surface(cr, sheet.render(frame, width, height).get(), x, y);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.3);
        // The origin lies at minus the box's corner: with a left edge of -50 and scale 2, the dot
        // is 100 pixels into the cell.
        cairo_arc(cr, x - sheet.box.left * scale, y - sheet.box.top * scale, 1.5, 0, radians(360));
        cairo_fill(cr);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, x + 2, y + 12);
        cairo_show_text(cr, std::to_string(frame).c_str());
        // Showing text leaves a current point behind; clearing it starts the next frame with an
        // empty path.
        cairo_new_path(cr);
    }
    write_png(target, page);
}

int run(int argc, char** argv) {
    fs::path source, target;
    std::vector<fs::path> sheets;
    bool high_density = false;
    double scale = 0;
    int side = 0;

    CLI::App app{"Bakes the art of Tumblewick 2."};
    app.require_subcommand(1);
    CLI::App* sheet = app.add_subcommand("sheet", "Bake one SVG sheet");
    CLI::App* contact = app.add_subcommand("contact", "Draw all the frames of an SVG sheet on one PNG page");
    CLI::App* picture = app.add_subcommand("picture", "Draw the first frame of an SVG sheet as a square PNG");
    CLI::App* header = app.add_subcommand("header", "Declare baked sheets in a C++ header");
    for (CLI::App* command : {sheet, contact, picture}) command->add_option("source", source)->required();
    for (CLI::App* command : {sheet, contact, picture, header}) command->add_option("target", target)->required();
    sheet->add_flag("--high-density", high_density, "Add a level of twice the stated size");
    contact->add_option("scale", scale, "Pixels per unit (default: as the sheet states)");
    picture->add_option("side", side)->required();
    header->add_option("sheets", sheets);
    // On faulty arguments or a request for help, this macro returns from run() with the exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        if (*sheet) bake(source, target, high_density);
        if (*contact) write_contact_sheet(source, target, scale);
        // Both sides are the same, so a view box that is not square gets stretched.
        if (*picture) write_png(target, SvgSheet(source).render(0, side, side));
        if (*header) write_header(target, sheets);
    } catch (const std::exception& error) {
        // The header command takes no source, so its errors name the target.
        fmt::print(stderr, "{}: {}\n", (*header ? target : source).string(), error.what());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a build tool may die of a lack of memory
    return tw::run(argc, argv);
}
