#pragma once

#include "core/ad_services.h"
#include "core/fades.h"
#include "core/game.h"

namespace tw {

/// Holds the place of a second ad network for the whole run.
class Ads_chart final : public AdPlaceholder {
public:
    Ads_chart(Game& owner, Vec2 at) : AdPlaceholder(owner, at) { lasting = true; }

    void nudge(int frames) override { nudged_.set(frames); }

private:
    Timer nudged_{this, [] {}};  // nothing answers it yet
};

/// Marks a room in which ads may start. It has no behaviour either.
class ad_start final : public Object {
public:
    using Object::Object;
};

/// Marks the end of a banner: fades the window in, and is gone.
class ad_banner final : public Object {
public:
    using Object::Object;

    void on_create() override {
        game.create<part_blackstart>();
        destroy();
    }
};

}  // namespace tw
