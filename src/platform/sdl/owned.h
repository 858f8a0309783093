#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tw {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Takes over what SDL has just made, or throws with SDL's reason when it made nothing.
template <class T>
Owned<T> own(T* made, const std::string& attempt) {
    if (!made) throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
    return Owned<T>(made);
}

}  // namespace tw
