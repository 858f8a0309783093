/*
 * Drives the furniture catalogue by taps and checks the money, the fixtures in the home and what
 * reaches the disk. The tests share one route: open the menu, page to a category, tap a model,
 * then buy or close. Tapping a model not yet owned opens its purchase screen, while tapping an
 * owned one changes the home at once.
 */
#include "house/catalogue.h"

#include <gtest/gtest.h>

#include "app/hud_buttons.h"
#include "house/fixture.h"
#include "house/fixture_kinds.h"
#include "house/furniture_menu.h"
#include "house/furniture_purchase.h"
#include "pony/pony.h"
#include "support/play.h"

namespace tw {
namespace {

class Catalogue : public testing::Test {
protected:
    Catalogue() { play.start_in(Room::room_game); }

    Game& game() { return play.game(); }
    void open() {
        play.frames();
        play.tap(HudIcon::furniture);
    }
    void tap(CatalogueButton button) { play.tap(art::catalogue_buttons, static_cast<int>(button)); }
    bool shows(CatalogueButton button) { return play.shows(art::catalogue_buttons, static_cast<int>(button)); }
    // Lets a second pass first, because a screen ignores its close button until then.
    void close() {
        play.frames(seconds(1));
        tap(CatalogueButton::close);
    }
    // Pages forward only, so a test has to visit categories in ascending order.
    void tap_model(Piece category, int model) {
        while (!play.shows(art::furniture_tabs, static_cast<int>(category))) tap(CatalogueButton::forward);
        play.tap(art::furniture_tabs, static_cast<int>(category));
        play.tap(art::furniture_icons, catalogue_number(category, model));
    }

    Play play;
};

TEST_F(Catalogue, EveryModelCanBeBoughtAndPutInTheHome) {
    game().money = 100'000;
    int spent = 0;
    open();
    for (int index = 0; index < category_count; ++index) {
        const auto category = static_cast<Piece>(index);
        ASSERT_EQ(models_offered(category), fixture_kinds[category].outline.frames());
        // Starts at 1 because model 0 is owned and in place from the beginning.
        for (int model = 1; model < models_offered(category); ++model) {
            SCOPED_TRACE(s_furnames(game(), category, model));
            tap_model(category, model);
            const auto before = game().money;
            tap(CatalogueButton::buy);
            spent += static_cast<int>(before - game().money);
            close();
            // Models are bought in ascending order, so until the second tap the piece still shows
            // the one before.
            EXPECT_EQ(find_fixture(game(), category)->model, model - 1) << "buying does not place it";
            tap_model(category, model);
            EXPECT_EQ(find_fixture(game(), category)->model, model);
            // A new model replaces the old one, so the number of fixtures stays the same.
            EXPECT_EQ(game().count<Fixture>(), piece_count);
        }
    }
    EXPECT_EQ(spent, 51'550);
    EXPECT_EQ(play.sprites(art::furniture_tabs).size(), 2U);
    EXPECT_FALSE(shows(CatalogueButton::forward));

    std::vector<int> bath_frames;
    for (const SpriteDraw& layer : play.sprites(art::bath_models)) bath_frames.push_back(layer.frame);
    EXPECT_EQ(bath_frames, (std::vector{11, 9, 8, 10}));

    // Entering the room again must bring back the last chair chosen.
    play.start_in(Room::room_game);
    EXPECT_EQ(find_fixture(game(), Piece::chair)->model, 5);
}

TEST_F(Catalogue, APurchaseNeedsTheWholePriceAndIsStoredAtOnce) {
    open();
    tap_model(Piece::bed, 1);
    EXPECT_TRUE(play.shows("Bed 'Captain Snore'"));
    // One coin short of the price, set while the purchase screen is open, so the balance has to be
    // checked at the press.
    game().money = 499;
    tap(CatalogueButton::buy);
    EXPECT_EQ(game().money, 499);
    EXPECT_FALSE(game().fur_opened[Piece::bed][1]);

    game().money = 500;
    tap(CatalogueButton::buy);
    EXPECT_EQ(game().money, 0);
    EXPECT_EQ(play.stored("saves/env.bin", "DATA", "fur_opened_01"), 1);
    EXPECT_TRUE(play.shows("Bought!"));
    // With the button gone, the same model cannot be paid for twice.
    EXPECT_FALSE(shows(CatalogueButton::buy));
}

TEST_F(Catalogue, EachScreenWaitsASecondBeforeItClosesAndItsPressGoesNoFurther) {
    open();
    tap_model(Piece::bath, 1);
    tap(CatalogueButton::close);
    ASSERT_TRUE(game().exists<o_buyfur>());
    close();
    // Comes right after the purchase screen closes, so the menu beneath has not waited its own
    // second and must stay.
    tap(CatalogueButton::close);
    ASSERT_TRUE(game().exists<o_furmenu>());
    EXPECT_TRUE(play.shows(art::furniture_icons, catalogue_number(Piece::bed, 0)));
    EXPECT_FALSE(shows(CatalogueButton::back));

    close();
    EXPECT_FALSE(game().exists<CatalogueScreen>());
    EXPECT_FALSE(game().isColorMode) << "its button lies under the close button";
}

TEST_F(Catalogue, AChangeKeepsMovesAndTintsThatWereNotYetAutosaved) {
    open();
    // Both changes are made straight on the fixtures, so only the running game knows them when the
    // bath is tapped.
    find_fixture(game(), Piece::chair)->color = colours::red;
    find_fixture(game(), Piece::bath)->pos.x = 5340;

    // Tapping the model in use takes the bath away; the second tap brings it back where it stood,
    // at 5340.
    tap_model(Piece::bath, 0);
    EXPECT_FALSE(play.shows(art::bath_models));
    EXPECT_EQ(find_fixture(game(), Piece::chair)->color, colours::red);

    tap_model(Piece::bath, 0);
    EXPECT_EQ(find_fixture(game(), Piece::bath)->pos.x, 5340);
}

}  // namespace
}  // namespace tw
