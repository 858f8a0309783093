/*
 * Answers the game's questions about the computer from environment variables, the clock, the
 * network interfaces and SDL, and finds the folders for saves and assets. Posing as another OS
 * changes only what the class reports, while the calls made here stay those of the real one.
 * Missing folders throw, but a browser that will not open only leaves a message.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace tw {
namespace {

constexpr Os native_os =
#ifdef __APPLE__
    Os::macos;
#else
    Os::linux_desktop;
#endif

std::string environment(const char* name) {
    const char* const value = SDL_getenv(name);
    return value ? value : "";
}

bool any_network_interface_is_up() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = first; entry && !found; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Counts an interface that is running and is not the loopback, which would be there even
        // offline. This shows a link, not that any server can be reached.
        found = (family == AF_INET || family == AF_INET6) &&
                (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(first);
    return found;
}

}  // namespace

Desktop::Desktop(std::optional<Os> posing_as, std::optional<std::uint64_t> seed)
    : os_(posing_as.value_or(native_os)), seed_(seed) {}

std::string Desktop::language() const {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
        // The first variable that is not empty decides. Both "de_DE.UTF-8" and the list "de:en"
        // give "de".
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_-.:@"));
    }
    return "en";
}

std::uint64_t Desktop::clock_seed() {
    // A given seed is returned on every call, so runs can be repeated.
    return seed_.value_or(std::chrono::system_clock::now().time_since_epoch().count());
}

bool Desktop::network_connected() {
    const auto now = std::chrono::steady_clock::now();
    // The interfaces are listed at most once a second; calls in between get the last answer, which
    // can be that much out of date.
    if (now >= next_network_check_) {
        connected_ = any_network_interface_is_up();
        next_network_check_ = now + std::chrono::seconds(1);
    }
    return connected_;
}

void Desktop::open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "tumblewick: cannot open the browser\n";
}

void Desktop::debug_log(std::string_view line) {
    if (SDL_getenv("TUMBLEWICK_DEBUG")) std::cerr << line << '\n';
}

std::string default_save_folder() {
    char* const folder = SDL_GetPrefPath("", "tumblewick2");
    if (!folder) throw std::runtime_error("cannot find a folder for the saves; name one with --save-dir");
    std::string result = folder;
    // SDL allocated the string, so it is freed by SDL, after the copy is made.
    SDL_free(folder);
    return result;
}

std::string find_assets() {
    char* const base = SDL_GetBasePath();
    const std::filesystem::path program_folder = base ? base : ".";
    SDL_free(base);
    for (const char* place : {"assets", "../share/tumblewick"}) {
        const std::filesystem::path assets = (program_folder / place).lexically_normal();
        // Both folders must exist, so a stray "assets" folder without them does not hide the
        // installed one.
        if (std::filesystem::exists(assets / "art") && std::filesystem::exists(assets / "sounds")) return assets;
    }
    throw std::runtime_error("the game's assets are missing from " + (program_folder / "assets").string());
}

}  // namespace tw
