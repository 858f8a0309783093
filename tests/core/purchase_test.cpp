#include "core/purchase.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/hud_buttons.h"
#include "art/boutique.h"
#include "art/wear.h"
#include "art/work.h"
#include "house/catalogue.h"
#include "house/catalogue_screen.h"
#include "support/play.h"

namespace tw {
namespace {

/// A purchase from a balance that just covers it, and where the disk keeps what it buys.
struct Purchase {
    const char* name;
    Room room;
    std::function<void(Play&)> choose;
    std::function<void(Play&)> buy;
    const char* balance_key;
    int price;
    const char* file;
    const char* section;
    const char* owned_key;
};

const Purchase purchases[]{
    {"a hat for coins", Room::room_hatshop, [](Play&) {}, [](Play& play) { play.tap(art::SPBuy, 0); }, "money", 50,
     "saves/env.bin", "DATA", "p_hat0"},
    {"clothes for stars", Room::room_clothshop,
     [](Play& play) { play.tap(play.sprites(art::spr_pony_t_ui_shadow, 4).back().at); },
     [](Play& play) { play.tap(art::SPBuy, 0); }, "xpos", 50, "saves/env.bin", "DATA", "p_cloth4"},
    {"a bed", Room::room_game,
     [](Play& play) {
         play.frames();
         play.tap(HudIcon::furniture);
         play.tap(art::furniture_icons, catalogue_number(Piece::bed, 1));
     },
     [](Play& play) { play.tap(art::catalogue_buttons, static_cast<int>(CatalogueButton::buy)); }, "money", 500,
     "saves/env.bin", "DATA", "fur_opened_01"},
    {"a bigger bucket", Room::room_cwork, [](Play&) {}, [](Play& play) { play.tap(art::cave_upgrade, 0); }, "money",
     1001, "stats", "CAVE", "CurrentBucket"},
};

/// What stops the disk in the middle of a purchase: a kill at the given rename of a file, after which nothing more is
/// written, or a disk that refuses every rename of the file while the game goes on.
struct Fault {
    const char* name;
    const char* file = nullptr;
    int rename = 0;  ///< The one that the kill stops at; none when the file is refused.
};

const Fault faults[]{
    {"a kill just after it"},
    {"a kill at the environment's rename", "saves/env.bin", 1},
    {"a kill at the first rename of the stats", "stats", 1},
    {"a kill at the second rename of the stats", "stats", 2},
    {"a refused environment file", "saves/env.bin"},
    {"a refused stats file", "stats"},
};

void install(Play& play, const Fault& fault) {
    if (!fault.file) return;
    const std::string ending = std::string("/") + fault.file;
    auto renames = std::make_shared<int>(0);
    auto killed = std::make_shared<bool>(false);
    play.disk.area.disk().inject_fault = [=](DiskStep step, std::string_view path) {
        if (*killed) return true;
        if (step != DiskStep::rename || !path.ends_with(ending)) return false;
        if (fault.rename == 0) return true;
        *killed = ++*renames == fault.rename;
        return *killed;
    };
}

TEST(Purchase, ACrashAtAnyWriteMayGiveTheThingAwayButNeverTakesThePriceForNothing) {
    for (const Purchase& purchase : purchases) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(testing::Message() << purchase.name << " with " << fault.name);
            Play play;
            play.start_in(purchase.room);
            (purchase.balance_key == std::string("xpos") ? play.game().rubins : play.game().money) = purchase.price;
            play.game().save_stats();
            purchase.choose(play);
            install(play, fault);
            purchase.buy(play);
            if (fault.file && fault.rename == 0) play.quit();
            play.launch();

            const bool paid = play.stored("stats", "stat", purchase.balance_key) < purchase.price;
            const bool owned = play.stored(purchase.file, purchase.section, purchase.owned_key) == 1;
            EXPECT_TRUE(owned || !paid);
            if (!fault.file) {
                EXPECT_TRUE(owned && paid);
            }
        }
    }
}

}  // namespace
}  // namespace tw
