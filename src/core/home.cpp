/*
 * Carries the home between its parts in the room and the environment file by way of a HomeLayout,
 * which each part fills in or reads back.
 */
#include "core/home.h"

namespace tw {
namespace {

HomeLayout present_layout(Game& game) {
    HomeLayout home;
    for (const HomePart& part : game.all<HomePart>()) part.store(home);
    return home;
}

void restore_all(Game& game, const HomeLayout& home) {
    for (HomePart& part : game.all<HomePart>()) part.restore(home);
    for (HomePart& part : game.all<HomePart>()) part.settle();
}

}  // namespace

void SCR_SaveEnv(Game& game) {
    SCR_SaveEnv(game.saves, game, present_layout(game), game.isClear ? EnvMode::reset : EnvMode::save);
}

void SCR_LoadEnv(Game& game) {
    HomeLayout home = present_layout(game);
    SCR_LoadEnv(game.saves, game, home);
    restore_all(game, home);
}

void SCR_LoadWalls(Game& game) {
    // Starting from the present layout means that whatever the file's script leaves untouched is
    // restored as it stands.
    HomeLayout home = present_layout(game);
    SCR_LoadWalls(game.saves, home);
    restore_all(game, home);
}

}  // namespace tw
