#include "art/boutique.h"
#include "art/wear.h"
#include "core/texts/hats.h"
#include "town/wear_shop.h"

// The slots and buttons stand where each backdrop has its shelves and its rug.

namespace tw {
namespace {

constexpr std::array p_hat_price{
    50,  75,  100, 125, 125, 115, 215, 210, 220, 205,  // 0 to 9
    235, 220, 375, 350, 300, 350, 300, 350, 480, 420,  // 10 to 19
    450, 400, 425, 410, 500, 550, 500, 505, 500, 515,  // 20 to 29
    515, 515, 515, 525, 540, 550, 550, 550,
};
static_assert(p_hat_price.size() == hat_count && text::HatDesc.size() == hat_count);

/// Every sheet that shows hats has a frame for each, and the wardrobe two: on its shelf, and worn.
static_assert(art::spr_hat_f.frames() == hat_count && art::spr_hat_b.frames() == hat_count &&
              art::spr_hat_i.frames() == hat_count && art::spr_hat_ia.frames() == hat_count &&
              art::spr_hat_sp.frames() == hat_count && art::spr_hatselector_icons.frames() == 2 * hat_count);

constexpr std::array p_cloth_price{
    50,   75,   30,   40,   50,   75,   100,  125,  150,  175,   // 0 to 9
    200,  250,  300,  400,  500,  600,  700,  800,  1000, 1500,  // 10 to 19
    2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 5500, 5500,
};
static_assert(p_cloth_price.size() == garment_count);

static_assert(art::spr_pony_t_chest_f.frames() == garment_count && art::spr_pony_t_chest_b.frames() == garment_count &&
              art::spr_pony_t_hoov.frames() == garment_count && art::spr_pony_t_ui.frames() == garment_count &&
              art::spr_pony_t_ui_shadow.frames() == garment_count &&
              art::spr_ui_clothicons.frames() == 2 * garment_count);

constexpr std::array hat_rows{76.0, 190.0, 304.0};
constexpr std::array clothes_rows{118.0, 300.0};

/// A hat is only a silhouette until it is bought.
void draw_hat(Canvas& canvas, int hat, Vec2 at, double scale, bool owned) {
    canvas.sprite(art::spr_hat_ia, hat, at, {.scale = scale});
    canvas.sprite(art::spr_hat_i, hat, at, {.scale = scale, .tint = owned ? colours::white : colours::black});
}

/// A garment hangs on a dummy, and is only its own plum drawing until it is bought.
void draw_garment(Canvas& canvas, int garment, Vec2 at, double scale, bool owned) {
    canvas.sprite(art::shop_dummy, 0, at, {.scale = scale});
    canvas.sprite(owned ? art::spr_pony_t_ui : art::spr_pony_t_ui_shadow, garment, at, {.scale = scale});
}

constexpr WearShopPlan hat_shop{
    .backdrop = art::hat_shop_backdrop,
    .preview = art::spr_hat_sp,
    .preview_foot = 236,
    .prices = p_hat_price,
    .captions = text::HatDesc,
    .exit = Room::room_street,
    .columns = {72, 182, 728, 618},
    .rows = hat_rows,
    .slot_radius = 32,
    .draw_icon = draw_hat,
    .shut_slots = &art::shut_niches,
    .icon_scale = 0.6,
    .chosen_icon_scale = 0.7,
    .price_drop = 58,
    .next_arrow = {500, 398},
    .arrow_scale = 0.3,
    .held_next_arrow_scale = 0.3,
    .balance_line = 444,
};

constexpr WearShopPlan clothes_shop{
    .backdrop = art::clothes_shop_backdrop,
    .preview = art::spr_pony_t_ui,
    .prices = p_cloth_price,
    .exit = Room::room_beach,
    .columns = {80, 220, 720, 580},
    .rows = clothes_rows,
    .slot_radius = 96,
    .draw_icon = draw_garment,
    .shut_slots = &art::closed_booths,
    .icon_scale = 0.4,
    .chosen_icon_scale = 0.45,
    .price_drop = 78,
    .next_arrow = {455, 404},
    .arrow_scale = 0.25,
    .held_next_arrow_scale = 0.5,
    .balance_line = 458,
};

}  // namespace

o_hatshop::o_hatshop(Game& owner, Vec2 at) : WearShop(owner, at, hat_shop, owner.p_hat_opened) {}

o_clothshop::o_clothshop(Game& owner, Vec2 at) : WearShop(owner, at, clothes_shop, owner.p_cloth_opened) {}

}  // namespace tw
