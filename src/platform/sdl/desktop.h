#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/system.h"

namespace tw {

/// The computer that the game really runs on.
class Desktop final : public System {
public:
    /// It can pose as another OS, and can hand out one seed in place of the clock's.
    Desktop(std::optional<Os> posing_as, std::optional<std::uint64_t> seed);

    Os os() const override { return os_; }
    std::string language() const override;
    std::uint64_t clock_seed() override;
    bool network_connected() override;
    void open_url(const std::string& url) override;
    void save_screenshot(const std::string& path) override { screenshots_due.push_back(path); }
    /// Silent unless the environment variable TUMBLEWICK_DEBUG is set.
    void debug_log(std::string_view line) override;

    /// For whoever presents the next picture.
    std::vector<std::string> screenshots_due;

private:
    Os os_;
    std::optional<std::uint64_t> seed_;
    bool connected_ = false;
    std::chrono::steady_clock::time_point next_network_check_;
};

/// The user's data folder for the game.
std::string default_save_folder();
/// The baked assets, which lie beside the program or, once it is installed, under its prefix. Throws without them.
std::string find_assets();

}  // namespace tw
