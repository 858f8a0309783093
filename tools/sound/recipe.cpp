/*
 * Turns recipe text into roles, and evaluates the curves that their layers hold. read_recipes
 * strips the comment from each line and hands the rest to a Reader, whose first word decides what
 * happens. Lines build on the latest role and its latest variant, so their order matters. Names
 * are resolved through tables, some of which hold pointers to members, so one routine can fill
 * many fields. The helpers throw bare messages, and read_recipes puts the file and line in front.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace tw::synth {
namespace {

struct Vowel {
    double first_formant;
    double second_formant;
};

/// The vowels of a small child, and a hum.
const std::map<std::string, Vowel> vowels = {
    {"a", {1000, 1550}}, {"e", {680, 2300}},  {"i", {420, 2900}}, {"o", {620, 1050}},
    {"u", {430, 900}},   {"uh", {720, 1500}}, {"m", {280, 520}},
};

const std::map<std::string, Instrument> instruments = {
    {"voice", Instrument::voice},   {"noise", Instrument::noise},     {"tone", Instrument::tone},
    {"chimes", Instrument::chimes}, {"bubbles", Instrument::bubbles},
};

const std::map<std::string, double Layer::*> layer_numbers = {
    {"at", &Layer::at},       {"length", &Layer::length},       {"gain", &Layer::gain},
    {"decay", &Layer::decay}, {"syllables", &Layer::syllables}, {"flutter", &Layer::flutter},
    {"focus", &Layer::focus}, {"count", &Layer::count},         {"ring", &Layer::ring},
    {"step", &Layer::step},
};

const std::map<std::string, Curve Layer::*> layer_curves = {
    {"shape", &Layer::shape}, {"pitch", &Layer::pitch}, {"breath", &Layer::breath}, {"vibrato", &Layer::vibrato}};

const std::map<std::string, double Role::*> role_numbers = {{"played_at", &Role::played_at},
                                                            {"loudness", &Role::loudness}};

// The reference points into the table itself, so it lasts as long as the table does.
template <class Value>
const Value& look_up(const std::map<std::string, Value>& table, const std::string& word, const std::string& kind) {
    const auto found = table.find(word);
    if (found == table.end()) throw std::runtime_error("unknown " + kind + " '" + word + "'");
    return found->second;
}

double number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Checking where parsing stopped rejects trailing text: "3s" reads as 3 but leaves the "s".
    if (error != std::errc{} || stop != end) throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

// Layer settings go through here, so later checks need only look for 0. Role settings use number()
// instead, since a loudness is normally negative.
double amount(const std::string& text) {
    const double value = number(text);
    if (value < 0) throw std::runtime_error("'" + text + "' is negative");
    return value;
}

std::vector<std::string> split_at_commas(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // "1,,2" yields an empty part, which the callers reject, but a comma at the very end adds no
    // part.
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    return parts;
}

std::pair<std::string, std::string> split_setting(const std::string& word) {
    const auto sign = word.find('=');
    if (sign == std::string::npos || sign + 1 == word.size()) {
        throw std::runtime_error("expected name=value, found '" + word + "'");
    }
    return {word.substr(0, sign), word.substr(sign + 1)};
}

void read_settings(std::istream& words, Layer& layer) {
    for (std::string word; words >> word;) {
        const auto [name, value] = split_setting(word);
        if (name == "vowels") {
            // Both paths are emptied and then filled in step, so they keep equal numbers of
            // points: "a,i" gives 1000, 420 and 1550, 2900.
            layer.first_formant = layer.second_formant = {};
            for (const auto& letter : split_at_commas(value)) {
                const Vowel& vowel = look_up(vowels, letter, "vowel");
                layer.first_formant.points.push_back(vowel.first_formant);
                layer.second_formant.points.push_back(vowel.second_formant);
            }
        } else if (layer_curves.contains(name)) {
            // Emptying the curve first makes the new list replace the inherited one instead of
            // extending it.
            Curve& curve = layer.*layer_curves.at(name) = {};
            for (const auto& point : split_at_commas(value)) curve.points.push_back(amount(point));
        } else {
            layer.*look_up(layer_numbers, name, "setting") = amount(value);
        }
    }
}

/// Builds roles from a recipe, one line at a time.
class Reader {
public:
    std::vector<Role> roles;

    void read_line(std::istream& words) {
        std::string keyword;
        // Blank lines and lines with only a comment end here.
        if (!(words >> keyword)) return;
        if (keyword == "sound") return begin_role(words);
        if (roles.empty()) throw std::runtime_error("expected 'sound', found '" + keyword + "'");

        Role& role = roles.back();
        if (keyword == "about") {
            std::getline(words >> std::ws, role.about);
        } else if (keyword == "every") {
            // usual_layer takes the instrument's name off the stream before read_settings starts,
            // so only name=value words remain. It returns a reference, so the settings are stored
            // for the layers that follow; earlier layers are copies and don't change.
            read_settings(words, usual_layer(words));
        } else if (keyword == "-") {
            // Starts a new variant with this layer, while "+" adds a layer to be played along with
            // it.
            role.variants.push_back({read_layer(words)});
        } else if (keyword == "+" && !role.variants.empty()) {
            role.variants.back().push_back(read_layer(words));
        } else {
            throw std::runtime_error("unexpected '" + keyword + "'");
        }
    }

    // Runs when the next sound begins and again at the end of the text. A role found incomplete by
    // the next "sound" line is therefore reported at that line, which is why the message names the
    // role. Having no roles at all is accepted.
    void check_last_role() const {
        if (roles.empty() || (!roles.back().about.empty() && !roles.back().variants.empty())) return;
        throw std::runtime_error("'" + roles.back().name + "' needs an 'about' line and a variant");
    }

private:
    void begin_role(std::istream& words) {
        check_last_role();
        // Settings from "every" lines hold for one role only.
        usual_.clear();
        Role& role = roles.emplace_back();
        if (!(words >> role.name)) throw std::runtime_error("a sound needs a name");
        for (std::string word; words >> word;) {
            const auto [name, value] = split_setting(word);
            role.*look_up(role_numbers, name, "setting") = number(value);
        }
        if (role.played_at <= 0) throw std::runtime_error("played_at must be above 0");
    }

    /// Reads an instrument's name and gives the settings that its layers start from in this role.
    Layer& usual_layer(std::istream& words) {
        std::string name;
        words >> name;
        const Instrument instrument = look_up(instruments, name, "instrument");
        // The first use of an instrument creates a default layer, which is marked as a tone, so
        // the instrument has to be set here.
        usual_[instrument].instrument = instrument;
        return usual_[instrument];
    }

    Layer read_layer(std::istream& words) {
        // A copy, so that this layer's own settings don't leak into the next one.
        Layer layer = usual_layer(words);
        read_settings(words, layer);
        // Checked only once the usual and own settings are combined, so an "every" line may leave
        // out the length. As that defaults to 0, one of the two must give it.
        if (layer.length == 0 || layer.ring == 0 || layer.focus == 0 || std::ranges::min(layer.pitch.points) == 0) {
            throw std::runtime_error("length, pitch, ring and focus must be above 0");
        }
        return layer;
    }

    std::map<Instrument, Layer> usual_;
};

}  // namespace

// Needs at least one point. With points 100, 200 and 400, a progress of 0.25 lands at position
// 0.5, halfway between the first two, and gives 150. At 1 the position is 2, and the limit on
// `after` keeps it on the last point.
double Curve::at(double progress) const {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    const auto after = std::min(before + 1, points.size() - 1);
    const double eased = (1 - std::cos((position - std::floor(position)) * std::numbers::pi)) / 2;
    return std::lerp(points[before], points[after], eased);
}

std::vector<Role> read_recipes(std::istream& text, const std::string& file) {
    Reader reader;
    int line_number = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++line_number;
            // Without a '#', find returns npos and substr keeps the whole line. A '#' also cuts
            // short an "about" text.
            std::istringstream words(line.substr(0, line.find('#')));
            reader.read_line(words);
        }
        // No further "sound" line will check the final role.
        reader.check_last_role();
    } catch (const std::runtime_error& mistake) {
        throw std::runtime_error(file + ":" + std::to_string(line_number) + ": " + mistake.what());
    }
    return reader.roles;
}

}  // namespace tw::synth
