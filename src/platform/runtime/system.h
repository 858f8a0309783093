#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

class FontMetrics;
class Http;
class SaveArea;
class Speaker;

enum class Os { linux_desktop, windows, macos, android };

/// What the game asks of the operating system.
class System {
public:
    virtual ~System() = default;

    virtual Os os() const = 0;
    /// The user's two-letter language code.
    virtual std::string language() const = 0;
    virtual std::uint64_t clock_seed() = 0;
    /// Cheap enough to ask in every frame.
    virtual bool network_connected() = 0;
    virtual void open_url(const std::string& url) = 0;
    /// Writes the next picture shown as a PNG file.
    virtual void save_screenshot(const std::string& path) = 0;
    virtual void debug_log(std::string_view line) = 0;
};

/// Everything outside the game. It outlives a restart.
struct Platform {
    System& system;
    SaveArea& saves;
    Speaker& speaker;
    Http& http;
    const FontMetrics& font;
};

}  // namespace tw
