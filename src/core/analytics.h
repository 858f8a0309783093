#pragma once

#include <string>
#include <utility>

namespace tw {

/// The place for an analytics service's client. This one keeps what it is given and sends nothing.
class Analytics {
public:
    void configure_build(std::string build) { build_ = std::move(build); }
    void initialise(const std::string& game_key, const std::string& secret_key) {
        has_keys_ = !game_key.empty() && !secret_key.empty();
    }

    const std::string& build() const { return build_; }
    bool has_keys() const { return has_keys_; }

private:
    std::string build_;
    bool has_keys_ = false;
};

}  // namespace tw
