#pragma once

#include "core/game.h"

namespace tw {

/// What the rest of the game asks of the ad driver: `if (auto* ads = game.first<AdDriver>()) ...`
class AdDriver : public Object {
public:
    using Object::Object;

    /// Play was pressed: a full-screen ad follows shortly.
    virtual void show_ad_after_play() = 0;
    /// Asks for a rewarded video in so many frames. Asking again meanwhile starts the wait afresh.
    virtual void request_video(int frames) = 0;
    /// Shows or hides the top banner, once the ad network has been initialised.
    virtual void set_top_banner(bool shown) = 0;
};

/// What the rest of the game knows of the commercial break.
class CommercialBreak : public Object {
public:
    using Object::Object;

    /// Whether a break is announced or on.
    virtual bool active() const = 0;
    /// Ends any break and brings the next announcement forward, as the item shops do when they are left.
    virtual void poke() = 0;
};

/// The place held for a second ad network. The item shops and the workshop nudge it on their way in and out.
class AdPlaceholder : public Object {
public:
    using Object::Object;

    /// Sets its timer to so many frames.
    virtual void nudge(int frames) = 0;
};

/// Nudges the placeholder, when there is one.
inline void nudge_ad_placeholder(Game& game, int frames) {
    if (auto* placeholder = game.first<AdPlaceholder>()) placeholder->nudge(frames);
}

}  // namespace tw
