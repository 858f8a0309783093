/*
 * Opens the window and its renderer, turns SDL's events into the game's input, and has a Presenter
 * paint the draw lists. Two sizes are in play: the real one that SDL reports, and the one the game
 * sees, which is limited in height. Pointer positions are converted from the first to the second.
 * A frame goes through paint(), then save_picture() if wanted, then show().
 */
#include "platform/sdl/window.h"

#include <SDL_image.h>

#include "platform/sdl/keys.h"
#include "platform/sdl/presenter.h"

namespace tw {
namespace {

constexpr Vec2 usual_size{1280, 800};
constexpr int least_width = 800, least_height = 500;
constexpr double tallest_seen = 1080;

struct Video {
    // The hints come before SDL_Init(), which chooses the video driver. The one about clicks lets
    // the click that brings the window to the front also reach the game.
    Video() {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
#ifdef __linux__
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
        // Flat pictures need no depth buffer. The attribute counts only for windows created after
        // it is set.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    ~Video() {
        SDL_Quit();
    }
};

Owned<SDL_Window> open_window(std::optional<Vec2> wanted) {
    Vec2 size = wanted.value_or(usual_size);
    if (SDL_Rect room; !wanted && SDL_GetDisplayUsableBounds(0, &room) == 0) {
        // Shrinks in proportion and never enlarges: a usable area of 1366 by 728 gives a factor of
        // 0.91 and a window of about 1164 by 728. A size that the caller asked for is not fitted
        // to the display, but the least size below holds for both.
        size *= std::min({1.0, room.w / size.x, room.h / size.y});
    }
    auto window = own(SDL_CreateWindow("Tumblewick 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(static_cast<int>(size.x), least_width),
                                       std::max(static_cast<int>(size.y), least_height),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL),
                      "open a window");
    SDL_SetWindowMinimumSize(window.get(), least_width, least_height);
    return window;
}

}  // namespace

// A window of 2560 by 1440 is seen as 1920 by 1080. The width is rounded up to stay a whole
// number.
Vec2 size_seen_by_game(Vec2 real_size) {
    if (real_size.y <= tallest_seen) return real_size;
    return {std::ceil(real_size.x * tallest_seen / real_size.y), tallest_seen};
}

struct Window::Parts {
    Parts(const std::string& assets, const Typeface& typeface, std::optional<Vec2> size)
        : window(open_window(size)),
          renderer(own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
          presenter(renderer.get(), assets, typeface) {
        // The icon is optional: when it cannot be loaded, the window opens without it.
        const Owned<SDL_Surface> icon(IMG_Load((assets + "/icon.png").c_str()));
        if (icon) SDL_SetWindowIcon(window.get(), icon.get());
    }

    // In the window's own units, as pointer events are. On a high-density display the renderer's
    // output has more pixels than this.
    Vec2 real_size() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        return {static_cast<double>(width), static_cast<double>(height)};
    }

    // The order of these members matters. SDL must run before the window exists, the window before
    // its renderer, and the renderer before the presenter that makes textures with it. They are
    // destroyed in reverse, also when a later one throws.
    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    Presenter presenter;
};

Window::Window(const std::string& assets, const Typeface& typeface, std::optional<Vec2> size)
    : parts_(std::make_unique<Parts>(assets, typeface, size)) {}

Window::~Window() = default;

Vec2 Window::size() const {
    return size_seen_by_game(parts_->real_size());
}

void Window::set_size(Vec2 size) {
    SDL_SetWindowSize(parts_->window.get(), static_cast<int>(size.x), static_cast<int>(size.y));
    // Takes in the window system's events at once, so that a size() asked for next can already
    // reflect the change.
    SDL_PumpEvents();
}

bool Window::poll(Input& input) {
    using Type = InputEvent::Type;
    // One factor serves both axes, as the shape is the same. In a window 1440 tall it is 0.75, so
    // a pointer at y = 720 is seen at 540.
    const auto seen_at = [&](double x, double y) { return Vec2{x, y} * (size().y / parts_->real_size().y); };
    const auto push = [&](std::optional<Key> key, Uint8 state, Vec2 at) {
        // Keys and buttons for which the game has no Key are dropped here.
        if (key) input.push({state == SDL_PRESSED ? Type::press : Type::release, *key, at});
    };

    bool open = true;
    // Empties the queue even after a request to quit, so input that came with it is still passed
    // on.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEMOTION:
                input.push({.at = seen_at(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                push(key_of_button(event.button.button), event.button.state, seen_at(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The system's repeats are left out: a key held down gives one press and one
                // release. Key events carry no pointer position.
                if (event.key.repeat == 0) push(key_of(event.key.keysym), event.key.state, {});
                break;
            default:
                break;
        }
    }
    return open;
}

int Window::paint(const DrawList& list) {
    return parts_->presenter.paint(list);
}

// To be called before show(), since the renderer's content is undefined once it has been
// presented. The chain stops at the first step that fails, so a surface that could not be made is
// never read into.
bool Window::save_picture(const std::string& path) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(parts_->renderer.get(), &width, &height);
    const Owned<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    return shot &&
           SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) ==
               0 &&
           IMG_SavePNG(shot.get(), path.c_str()) == 0;
}

void Window::show() {
    // With vertical sync this can wait for the display, which sets the pace of the calling loop.
    SDL_RenderPresent(parts_->renderer.get());
}

}  // namespace tw
