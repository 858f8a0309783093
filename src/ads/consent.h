#pragma once

#include "core/game.h"

namespace tw {

/// The consent step of every launch. It asks nothing: a stored consent to personalised ads stays, anything else is
/// stored as a refusal, and the game moves on.
class o_gdpr final : public Object {
public:
    using Object::Object;

    void on_create() override {
        if (!load_consent(game.saves)) save_consent(game.saves, false);
        game.change_room(Room::room_ini);
        destroy();
    }
};

}  // namespace tw
