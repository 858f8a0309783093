#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// What to show or hide, in the ad network's own numbers.
enum class AdKind { full_screen = 3, banner = 4, top_banner = 16, rewarded_video = 128 };

/// Something that the network reports after the event, as named values.
using AdResult = std::map<std::string, std::string>;

inline constexpr const char* rewarded_video_key = "appodeal_rewarded_video";
/// The value under that key for a video that was watched to its end.
inline constexpr const char* video_finished = "finished";

/// The ad network's client, as far as the game needs it.
class AdClient {
public:
    virtual ~AdClient() = default;

    virtual void disable_location_permission_check() = 0;
    virtual void disable_storage_permission_check() = 0;
    virtual void disable_network(std::string_view partner) = 0;
    /// `kinds` is the sum of the kinds that will be asked for.
    virtual void initialise(const std::string& app_key, int kinds, bool consent) = 0;

    virtual void show(AdKind kind) = 0;
    /// Hiding `banner` hides every banner, wherever it is.
    virtual void hide(AdKind kind) = 0;

    /// What has happened since the last call.
    virtual std::vector<AdResult> take_results() = 0;
};

}  // namespace tw
