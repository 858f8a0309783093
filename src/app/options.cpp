/*
 * Turns the command line into Options, leaving unset whatever the player did not give. Each
 * option's text goes through a checker or parser of its own, and a refusal from any of them
 * becomes one exception with a pointer to the help.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace tw {
namespace {

// Accepts the text only if the number uses all of it: "12" gives 12, while "12px", an empty text
// and a number too large for the type give nothing.
template <class Number>
std::optional<Number> whole_number(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

// A missing or unreadable part counts as 0, which the lower limits then refuse. "1280x800" is cut
// at the x into 1280 and 800, while "1280" has no x, gets height 0 and fails.
Vec2 parse_size(std::string_view text) {
    constexpr int largest = 8192;
    const std::size_t cross = text.find('x');
    const int width = whole_number<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : whole_number<int>(text.substr(cross + 1)).value_or(0);
    if (width < 800 || height < 500 || width > largest || height > largest) {
        throw CLI::ValidationError("--size", "expected WxH, from 800x500 to 8192x8192");
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::uint64_t parse_seed(std::string_view text) {
    if (const auto seed = whole_number<std::uint64_t>(text)) return *seed;
    throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
}

/// A folder that does not exist yet is made by the first save, but a file on its way would refuse every save.
std::string check_save_dir(const std::string& text) {
    namespace fs = std::filesystem;
    if (text.empty()) return "expected a folder";
    std::error_code error;
    // Climbs from the given folder to the nearest place that exists, and that place decides. If
    // only /data exists, /data/a/b passes when /data is a folder. An empty answer means that the
    // text is accepted.
    for (fs::path place = fs::absolute(text, error); !error; place = place.parent_path()) {
        if (fs::exists(place, error)) return fs::is_directory(place, error) ? "" : place.string() + " is not a folder";
        // The root is its own parent, so without this the climb would never end.
        if (place == place.parent_path()) break;
    }
    return "";
}

}  // namespace

std::optional<Options> parse_options(int argc, const char* const* argv) {
    // The same table serves the check and the lookup, so a name that passes the check is found by
    // at().
    const std::map<std::string, Os> platforms{
        {"linux", Os::linux_desktop}, {"windows", Os::windows}, {"macos", Os::macos}, {"android", Os::android}};

    Options options;
    CLI::App app{"Tumblewick 2: make a pony, and look after it.", "tumblewick"};
    const auto add = [&](const char* name, const char* value, const char* help, auto take) {
        return app.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    add("--save-dir", "DIR", "Where the saves are kept (default: your data folder)", [&](const std::string& text) {
        options.save_dir = text;
    })->check(check_save_dir);
    add("--size", "WxH", "The window's size (default: 1280x800)",
        [&](const std::string& text) { options.size = parse_size(text); });
    add("--seed", "N", "Seed the dice with this in place of the clock",
        [&](const std::string& text) { options.seed = parse_seed(text); });
    add("--platform", "OS", "Play by the rules of linux, windows, macos or android", [&](const std::string& text) {
        options.platform = platforms.at(text);
    })->check(CLI::IsMember(platforms));
    app.set_version_flag("--version", "Tumblewick 2, version " TUMBLEWICK_VERSION);

    // Success is itself a kind of ParseError, so it has to be caught first, or --help would end as
    // an error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        app.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    return options;
}

}  // namespace tw
