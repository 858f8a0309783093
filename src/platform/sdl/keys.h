#pragma once

#include <SDL.h>

#include <optional>

#include "platform/runtime/input.h"

namespace tw {

/// Under a layout without Latin letters, such as the Russian one, a letter key goes by its place on the keyboard.
std::optional<Key> key_of(const SDL_Keysym& key);
std::optional<Key> key_of_button(Uint8 button);

}  // namespace tw
