/*
 * Draws the line with the name, then the letter keys, the layout switch, the erase key and the
 * confirm button, and edits the caller's string as keys are released. The line is put together
 * before any key is tested, so a change to the name shows in it on the next frame. The only state
 * kept between frames is the chosen layout.
 */
#include "pony/creation/name_keyboard.h"

#include <span>

#include "art/creation.h"
#include "core/texts/interface.h"

namespace tw {
namespace {

constexpr std::string_view english_keys[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                             "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", " "};
constexpr std::string_view russian_keys[] = {"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й", "К",
                                             "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф", "Х", "Ц",
                                             "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я", " "};

constexpr std::size_t longest_name = 20;
constexpr int keys_per_row = 9;
constexpr double key_radius = 40;

enum KeyPicture { face, ring, pushed, space_sign };

/// Draws a blank key; true when a pointer button is released on it.
bool key(const Form& form, Vec2 centre, double radius = key_radius) {
    const Hit hit = form.hit(centre, radius);
    const double scale = radius / key_radius;
    if (hit == Hit::held || hit == Hit::released) {
        form.picture(art::name_key, pushed, centre, scale);
    } else {
        form.picture(art::name_key, face, centre, scale);
        form.picture(art::name_key, ring, centre, scale, hit == Hit::hover ? colours::yellow : colours::white);
    }
    return hit == Hit::released;
}

void run_letter_keys(const Form& form, std::span<const std::string_view> letters, std::string& name) {
    int place = 0;
    for (const std::string_view letter : letters) {
        const auto [row, column] = std::div(place++, keys_per_row);
        // Nine columns 128 apart run from -512 to 512, centred on the window. The eleventh key,
        // place 10, is in row 1 and column 1, at -384, 152.
        const Vec2 centre = form.middle + Vec2{-512 + 128.0 * column, 24 + 128.0 * row};
        // The key is tested first because that also draws it, even when the name is full. The
        // limit counts decoded letters and not bytes, of which a Russian letter takes two.
        if (key(form, centre) && decode_utf8(name).size() < longest_name) name += letter;
        if (letter == " ") {
            form.picture(art::name_key, space_sign, centre);
        } else {
            form.label(letter, centre, 44);
        }
    }
}

// The name must not be empty. A Russian letter loses its continuation byte in the loop and its
// lead byte after it; an English one loses its single byte.
void erase_last(std::string& name) {
    const auto continues_letter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    while (name.size() > 1 && continues_letter(name.back())) name.pop_back();
    name.pop_back();
}

}  // namespace

bool NameKeyboard::run(const Form& form, std::string& name) {
    const std::string line = std::string(form.game.tr(text::STR_CRPONY_08)) + name + "|";
    form.label(line, form.middle + Vec2{0, -256}, 56, form.right - 200);

    // The layouts differ in length, so one is made a span to give both branches a common type.
    run_letter_keys(form, russian_ ? std::span<const std::string_view>(russian_keys) : english_keys, name);

    const Vec2 layout_switch{100, 60};
    const bool switch_lang = key(form, layout_switch);
    form.label(form.game.tr(russian_ ? text::STR_CRPONY_13 : text::STR_CRPONY_12), layout_switch, 28);
    // Flipped only after the keys and the label are drawn, so that both show the same layout
    // within a frame.
    if (switch_lang) russian_ = !russian_;

    if (!name.empty()) {
        // The line is centred and drawn at size 56, so its width at size 36 reaches a little
        // beyond its end. The cap keeps the key 50 units inside the window's right edge.
        const Vec2 erase_key = form.middle + Vec2{std::min(form.width_of(line, 36), form.middle.x - 50), -220};
        if (key(form, erase_key, 20)) erase_last(name);
        form.label("<", erase_key, 32);
    }
    return form.button(ChoiceIcon::confirm, {form.right - 100, form.bottom - 100}, 40);
}

}  // namespace tw
