#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/geometry.h"
#include "platform/runtime/system.h"

namespace tw {

struct Options {
    std::optional<std::string> save_dir;
    std::optional<Vec2> size;
    std::optional<std::uint64_t> seed;
    std::optional<Os> platform;
};

/// Gives nothing once it has answered --help or --version. Throws, with one line, for a wrong option.
std::optional<Options> parse_options(int argc, const char* const* argv);

}  // namespace tw
