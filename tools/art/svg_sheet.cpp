/*
 * Loads an SVG sheet together with the files that it borrows from, and renders its frames through
 * librsvg. The constructor has Joiner merge everything into one document and check the references,
 * then reads the view box, scale and frame count from that text before librsvg parses it. The
 * merging is plain text replacement by rewrite(), so it depends on how attributes are written.
 * Faults surface as exceptions.
 */
#include "svg_sheet.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return (std::ostringstream{} << in.rdbuf()).str();
}

/// Replaces whatever stands between each `open` and the next `close`.
template <class Change>
std::string rewrite(const std::string& text, std::string_view open, char close, Change change) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, done)) {
        const std::size_t start = at + open.size();
        const std::size_t end = text.find(close, start);
        if (end == std::string::npos) break;
        result += text.substr(done, start - done) + change(text.substr(start, end - start));
        // Goes on from the closing character, so replaced text is not searched again.
        done = end;
    }
    return result + text.substr(done);
}

std::string root_tag(const std::string& svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) throw std::runtime_error("not an SVG file");
    return svg.substr(start, svg.find('>', start) + 1 - start);
}

std::string attribute(const std::string& tag, const std::string& name) {
    std::string value;
    // Uses rewrite() merely to search and drops its result. An absent attribute gives an empty
    // string.
    rewrite(tag, name + "=\"", '"', [&](const std::string& found) { return value = found; });
    return value;
}

/// Joins a sheet and the files that it borrows from into one document. Each borrowed file's ids get a prefix of
/// their own, so that its gradients and clips still find each other.
class Joiner {
public:
    std::string join(const fs::path& sheet) {
        // The sheet's own ids keep their names, which the frame lookup relies on. Entering it
        // first also keeps it out of the waiting list if a borrowed file refers back to it.
        prefixes_[sheet] = "";
        std::string svg = prefixed(sheet);
        std::string pasted;
        // Prefixing a file may add further files to the list, so borrowing works through several
        // steps. Each file is queued once, which ends circular borrowing.
        while (!waiting_.empty()) {
            const fs::path file = waiting_.back();
            waiting_.pop_back();
            const std::string other = prefixed(file);
            // Drops what precedes the root tag, such as an XML declaration, which may stand only
            // at the start of a document.
            pasted += other.substr(other.find("<svg"));
            borrowed.insert(file);
        }
        // Inside <defs> the pasted files are not drawn themselves but can be referred to.
        return svg.insert(svg.rfind("</svg>"), "<defs>" + pasted + "</defs>");
    }

    /// Throws for a reference to an id that no file has, which would otherwise just draw nothing.
    void check_references() const {
        // Can run only after join(), since a reference may be met before the file that holds its
        // id.
        for (const auto& [id, written] : references_) {
            if (!ids_.contains(id)) throw std::runtime_error("nothing is called " + written);
        }
    }

    std::set<fs::path> borrowed;

private:
    std::string prefix_of(const fs::path& file) {
        // The sheet itself is already counted, so the first borrowed file gets "file1-".
        const auto [entry, is_new] = prefixes_.try_emplace(file, "file" + std::to_string(prefixes_.size()) + "-");
        if (is_new) waiting_.push_back(file);
        return entry->second;
    }

    std::string prefixed(const fs::path& file) {
        const auto target = [&](const std::string& link) {
            const std::size_t hash = link.find('#');
            if (hash == std::string::npos) return link;
            // A link that starts with # means the file it stands in. In the sheet, lib.svg#glow
            // becomes #file1-glow if lib.svg is the first file borrowed.
            const fs::path owner = hash == 0 ? file : fs::weakly_canonical(file.parent_path() / link.substr(0, hash));
            const std::string id = prefix_of(owner) + link.substr(hash + 1);
            references_[id] = link + " (in " + file.filename().string() + ")";
            return "#" + id;
        };
        const auto name = [&](const std::string& id) { return *ids_.insert(prefix_of(file) + id).first; };
        // The leading space in the pattern keeps attributes such as data-id out.
        std::string svg = rewrite(read_file(file), " id=\"", '"', name);
        return rewrite(rewrite(svg, "href=\"", '"', target), "url(", ')', target);
    }

    std::map<fs::path, std::string> prefixes_;
    std::vector<fs::path> waiting_;
    std::set<std::string> ids_;
    std::map<std::string, std::string> references_;
};

void throw_if_set(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    // The message is copied first, because this frees it.
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

Surface make_surface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Painter make_painter(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

SvgSheet::SvgSheet(const fs::path& file) {
    Joiner joiner;
    // The canonical path matches the form that Joiner gives to links, so one file is not taken for
    // two.
    std::string svg = joiner.join(fs::weakly_canonical(file));
    joiner.check_references();
    borrowed = joiner.borrowed;

    const std::string root = root_tag(svg);
    double width = 0, height = 0;
    std::istringstream(attribute(root, "viewBox")) >> box.left >> box.top >> width >> height;
    // Numbers that are missing or unreadable leave a size at zero and end up here as well.
    if (width <= 0 || height <= 0) throw std::runtime_error("the view box is missing");
    box.right = box.left + width;
    box.bottom = box.top + height;
    if (const std::string stated = attribute(root, "data-scale"); !stated.empty()) scale = std::stod(stated);

    rewrite(svg, " id=\"frame-", '"', [&](const std::string& number) {
        // Counts up to the highest number, so gaps are allowed: frame-0 and frame-3 make 4 frames.
        // Prefixed ids from borrowed files do not match.
        frames = std::max(frames, std::atoi(number.c_str()) + 1);
        return number;
    });
    if (frames == 0) throw std::runtime_error("there is no group called frame-N");

    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    throw_if_set(error);
}

Surface SvgSheet::render(int frame, int width, int height) const {
    Surface surface = make_surface(width, height);
    const std::string id = "#frame-" + std::to_string(frame);
    // A frame missing from the numbering comes back as a clear surface, which Cutout reports as
    // empty.
    if (!rsvg_handle_has_sub(handle_.get(), id.c_str())) return surface;

    const Painter painter = make_painter(surface);
    cairo_scale(painter.get(), width / box.width(), height / box.height());
    const RsvgRectangle viewport{0, 0, box.width(), box.height()};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle_.get(), painter.get(), id.c_str(), &viewport, &error);
    throw_if_set(error);
    // Finishes pending drawing before anyone reads the pixels directly, as Cutout does.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace tw
