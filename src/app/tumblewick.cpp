#include "app/tumblewick.h"

#include "app/room_table.h"

namespace tw {
namespace {

class WholeGame final : public Game {
public:
    using Game::Game;

private:
    void build_room(Room room) override { run_creation_code(*this, room); }
};

}  // namespace

Tumblewick::Tumblewick(const Platform& platform, Vec2 window) : platform_(platform) {
    launch(window);
}

bool Tumblewick::run_frame() {
    const Runtime::Outcome outcome = game_->run_frame();
    if (outcome == Runtime::Outcome::restart) {
        // The pointer is only reported when it moves, so the new game must be told where it rests.
        Input input = std::move(game_->input);
        launch(game_->window);
        game_->input = std::move(input);
    }
    return outcome != Runtime::Outcome::quit;
}

void Tumblewick::launch(Vec2 window) {
    game_.reset();
    game_ = std::make_unique<WholeGame>(platform_, window);
    game_->start(Room::room_gdpr);
}

}  // namespace tw
