#pragma once

#include <array>

#include "core/texts/text.h"

namespace tw::text {

/// The names of the things in stock. `stock_kinds` says which is whose.
inline constexpr std::array<Text, 16> STR_item{{
    {"Soap", "Мыло"},
    {"Brush", "Щётка"},
    {"Teat", "Соска"},
    {"Nappy", "Подгузник"},
    {"Milk", "Молоко"},
    {"Apple", "Яблоко"},
    {"Berries", "Ягоды"},
    {"Carrot", "Морковка"},
    {"Cake", "Тортик"},
    {"Strawberry", "Клубника"},
    {"Miracle egg", "Чудо-яйцо"},
    {"Broccoli", "Брокколи"},
    {"Banana", "Банан"},
    {"Plum", "Слива"},
    {"Pear", "Груша"},
    {"Grapes", "Виноград"},
}};

// The three ice creams.
inline constexpr Text STR_SHOP_I1{"'Piece of ice'", "Мороженое 'Ледышка'"};
inline constexpr Text STR_SHOP_I2{"'Icicle'", "Мороженое 'Сосулька'"};
inline constexpr Text STR_SHOP_I3{"'Cool'", "Мороженое 'Прохлада'"};

/// The inventory's help line.
inline constexpr Text STR_item_help{"Tap on item to get it. When you leave the house, items return to inventory.",
                                    "Нажмите на предмет для выбора, он появится на полу. "
                                    "Когда вы покидаете дом, предметы возвращаются в инвентарь."};

}  // namespace tw::text
