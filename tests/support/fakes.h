#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/net/http.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/system.h"

namespace tw {

/// An operating system that answers as it is told, and notes what it is asked to do.
struct FakeSystem final : System {
    Os os() const override { return os_type; }
    std::string language() const override { return os_language; }
    std::uint64_t clock_seed() override { return clock_stands_still ? clock : clock++; }
    bool network_connected() override { return online; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void save_screenshot(const std::string& path) override { screenshots.push_back(path); }
    void debug_log(std::string_view line) override { log.emplace_back(line); }

    Os os_type = Os::linux_desktop;
    std::string os_language = "en";
    std::uint64_t clock = 1;
    bool clock_stands_still = false;  ///< As under --seed.
    bool online = true;
    std::vector<std::string> opened_urls, screenshots, log;
};

struct RecordingSpeaker final : Speaker {
    void play(const Playback& playback) override { played.push_back(playback); }
    void stop(const Sound&) override {}
    void stop_all() override {}
    void place_listener(Vec2) override {}

    std::vector<Playback> played;
};

/// A network that answers only what the test puts in `replies`. The first request's identifier is 1.
struct FakeHttp final : Http {
    int get(const std::string& url) override {
        requests.push_back(url);
        return static_cast<int>(requests.size());
    }
    std::vector<HttpReply> poll() override { return std::exchange(replies, {}); }

    std::vector<std::string> requests;
    std::vector<HttpReply> replies;
};

}  // namespace tw
