/*
 * Keeps the price list of the furniture and answers questions about it by category and model.
 * Every lookup goes through one table, where a model's place is the first entry of its category
 * plus the model number. That place also picks the icon, so entries and icon frames must stay in
 * the same order.
 */
#include "house/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "art/furniture.h"
#include "core/texts/text.h"

namespace tw {
namespace {

// The word shown and the category are separate, since armchairs and sofas have their own words but
// share `Piece::chair`.
struct Sort {
    Piece category;
    Text word;
};

constexpr Sort bed{Piece::bed, {"Bed", "Кровать"}};
constexpr Sort table{Piece::table, {"Table", "Стол"}};
constexpr Sort armchair{Piece::chair, {"Armchair", "Кресло"}};
constexpr Sort sofa{Piece::chair, {"Sofa", "Диван"}};
constexpr Sort fridge{Piece::fridge, {"Refrigerator", "Холодильник"}};
constexpr Sort toilet{Piece::toilet, {"WC", "Унитаз"}};
constexpr Sort kitchen{Piece::kitchen, {"Kitchen", "Кухня"}};
constexpr Sort wardrobe{Piece::wardrobe, {"Wardrobe", "Шкаф"}};
constexpr Sort bath{Piece::bath, {"Bath", "Ванна"}};
constexpr Sort painting{Piece::pictures, {"Painting", "Картина"}};
constexpr Sort lamp{Piece::lamp, {"Lamp", "Лампа"}};
constexpr Sort carpet{Piece::carpet, {"Carpet", "Ковёр"}};

struct Offer {
    const Sort& sort;
    int price;
    Text name;
};

// The icon sheet sets the length, and a missing entry would leave its reference unbound, so the
// table compiles only with exactly one offer for each icon.
constexpr std::array<Offer, art::furniture_icons.frames()> offers{{
    {bed, 250, {"Sleepyhead", "Соня"}},
    {bed, 500, {"Captain Snore", "Капитан Храп"}},
    {bed, 1500, {"Seventh Heaven", "Седьмое небо"}},
    {table, 100, {"Tea for Two", "Чай вдвоём"}},
    {table, 200, {"Toadstool", "Мухомор"}},
    {table, 400, {"Do Not Nibble", "Не кусать"}},
    {table, 600, {"Royal Feast", "Царский пир"}},
    {armchair, 150, {"Granny's Own", "Бабушкино"}},
    {armchair, 300, {"Purr-Purr", "Мур-мур"}},
    {armchair, 600, {"Her Majesty", "Её Величество"}},
    {sofa, 1500, {"Room for Three", "Место для троих"}},
    {sofa, 3000, {"Seashell", "Ракушка"}},
    {sofa, 4500, {"Butterfly", "Бабочка"}},
    {fridge, 150, {"Minty", "Мятный"}},
    {fridge, 300, {"Penguin", "Пингвин"}},
    {fridge, 500, {"Minus 100", "Минус 100"}},
    {toilet, 100, {"Just a Minute", "Минуточку"}},
    {toilet, 500, {"Ribbit", "Ква-ква"}},
    {toilet, 1000, {"Throne No. 2", "Трон номер 2"}},
    {kitchen, 5000, {"Apple Pie", "Яблочный пирог"}},
    {kitchen, 10000, {"Sweet Tooth", "Сладкоежка"}},
    {kitchen, 20000, {"Porridge Castle", "Замок каши"}},
    {wardrobe, 300, {"Lost Sock", "Пропавший носок"}},
    {wardrobe, 600, {"Frock Cottage", "Домик для платьев"}},
    {wardrobe, 900, {"Nothing to Wear", "Нечего надеть"}},
    {bath, 300, {"Splish-Splash", "Плюх-плюх"}},
    {bath, 600, {"Admiral Quack", "Адмирал Кря"}},
    {bath, 900, {"Little Pearl", "Жемчужинка"}},
    {painting, 150, {"One, Two, Three", "Раз, два, три"}},
    {painting, 300, {"Hello, Whale", "Привет, кит"}},
    {painting, 900, {"Great-Granny", "Прабабушка"}},
    {lamp, 150, {"Pompom", "Помпончик"}},
    {lamp, 450, {"Bellflower", "Колокольчик"}},
    {carpet, 150, {"Warm Hooves", "Тёплые копытца"}},
    {carpet, 250, {"Zigzag", "Зигзаг"}},
    {carpet, 500, {"Daisy", "Ромашка"}},
    {carpet, 750, {"Almost Flying", "Почти самолёт"}},
}};

constexpr auto category_of = [](const Offer& offer) { return offer.sort.category; };
// Sorting keeps each category in one unbroken run, without which first entry plus model could land
// in another category.
static_assert(std::ranges::is_sorted(offers, {}, category_of));

// The model must be below `models_offered`: bed 3 would read the first table. A category without
// offers, such as the tv, is found at the end of the table, and `at` throws.
const Offer& offer_of(Piece category, int model) {
    return offers.at(static_cast<std::size_t>(catalogue_number(category, model)));
}

}  // namespace

// Chairs give 6, three armchairs and three sofas; the tv gives 0.
int models_offered(Piece category) {
    return static_cast<int>(std::ranges::count(offers, category, category_of));
}

// Chairs begin at 7, after 3 beds and 4 tables, so chair 4 is number 11, the "Seashell" sofa at
// 3000 coins.
int catalogue_number(Piece category, int model) {
    return static_cast<int>(std::ranges::find(offers, category, category_of) - offers.begin()) + model;
}

int fur_price(Piece category, int model) {
    return offer_of(category, model).price;
}

// The first word comes from the offer's sort, so chair 0 is an Armchair and chair 4 a Sofa.
std::string s_furnames(const Game& game, Piece category, int model) {
    const Offer& offer = offer_of(category, model);
    return fmt::format("{} '{}'", game.tr(offer.sort.word), game.tr(offer.name));
}

}  // namespace tw
