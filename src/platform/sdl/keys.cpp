/*
 * Translates SDL's key symbols and mouse buttons into the game's own keys, and gives nothing for
 * those the game has no use for.
 */
#include "platform/sdl/keys.h"

namespace tw {

std::optional<Key> key_of(const SDL_Keysym& key) {
    // Relies on the letters standing in alphabetical order without gaps in Key.
    const auto letter = [](int number) { return static_cast<Key>(static_cast<int>(Key::a) + number); };
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return letter(key.sym - SDLK_a);
    const bool is_ascii = key.sym > 0 && key.sym < 128;
    // The place counts only when the symbol is not ASCII. A Russian layout's key in the place of A
    // thus gives a, while a French key that types a comma in the place of M does not give m.
    if (!is_ascii && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return letter(key.scancode - SDL_SCANCODE_A);
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
            return Key::escape;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::control;
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_F3:
            return Key::f3;
        case SDLK_F12:
            return Key::f12;
        default:
            return std::nullopt;
    }
}

std::optional<Key> key_of_button(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Key::left_button;
        case SDL_BUTTON_RIGHT:
            return Key::right_button;
        case SDL_BUTTON_MIDDLE:
            return Key::middle_button;
        default:
            return std::nullopt;
    }
}

}  // namespace tw
