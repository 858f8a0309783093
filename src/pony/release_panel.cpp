#include "pony/release_panel.h"

#include "art/creation.h"
#include "art/hud.h"
#include "core/choice_icons.h"
#include "core/saves/pony_file.h"
#include "core/ui.h"
#include "pony/pony.h"

namespace tw {
namespace {

constexpr int price = 800;          // also written on the page, `spr_cfp_text`
constexpr double icon_scale = 0.6;  // brings the shared tick and cross down to the circle that answers a press

}  // namespace

void o_conftpony::on_gui(Canvas& canvas) {
    canvas.sprite(art::spr_cfp_text, game.is_russian() ? 1 : 0, {game.CW, game.CH}, {.scale = {game.AW, game.AH}});

    const auto answer = [&](ChoiceIcon icon, double x, Colour tint) {
        const Vec2 centre{game.CW + x * game.AW, game.CH + 150 * game.AH};
        const double scale = icon_scale * game.AW;
        return pressed(game, canvas, {art::SPCreatingPonyHUD2, frame_of(icon), centre, scale, 1.1 * scale, tint});
    };

    // Grey on the green tick would make it muddy: a short balance tints its white and grey twin instead.
    const bool affordable = game.money >= price;
    const ChoiceIcon confirm = affordable ? ChoiceIcon::confirm : ChoiceIcon::confirm_greys;
    if (answer(confirm, -240, affordable ? colours::white : colours::grey) && affordable) {
        if (o_pony* pony = instigator.get()) release(*pony);
    }
    if (answer(ChoiceIcon::decline, 240, colours::white)) destroy();
}

void o_conftpony::release(o_pony& pony) {
    // The price is taken only once the pony's file is gone, and saved at once after it. While the disk refuses to
    // delete the file, the file is written back over the waiting deletion, and the pony and the coins both stay.
    SCR_Savepony(game.saves, PonyFileMode::remove, pony);
    if (!is_pony_file_saved(game.saves, pony)) {
        SCR_Savepony(game.saves, PonyFileMode::save, pony, pony.pos);
        destroy();
        return;
    }
    game.interactive_pony = false;
    game.pony_captured = nullptr;
    game.money -= price;
    game.save_stats();
    pony.removal.set(1);
    destroy();
}

}  // namespace tw
