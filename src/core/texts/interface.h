#pragma once

#include <array>

#include "core/texts/text.h"

namespace tw::text {

// The grocery shop and the ice-cream stand.
inline constexpr Text STR_SHOPTITLE{"SHOP", "МАГАЗИН"};
inline constexpr Text STR_SHOP1{"#Price: ", "#Цена: "};
inline constexpr Text STR_SHOP2{"#You have: ", "#У вас есть: "};
inline constexpr Text STR_SHOP3{"Money: ", "Деньги: "};
inline constexpr Text STR_SHOP4{" coins", " монет"};
inline constexpr Text STR_SHOP7{"Going to the store", "Идём в магазин..."};
inline constexpr Text STR_SHOP8{"Going home", "Идём домой..."};

// The balance line of the hat and clothes shops, around the stars and the coins.
inline constexpr Text HatShop_01{"You have ", "У тебя "};
inline constexpr Text HatShop_02{" stars and ", " звезд и "};
inline constexpr Text HatShop_03{" bits.", " бит."};

// The fridge.
inline constexpr Text STR_FRIG0{"Fridge", "Холодильник"};
inline constexpr Text STR_FRIG1{"Click on the food to take it.", "Нажмите на еду, чтобы взять её"};
inline constexpr Text STR_FRIG2{"Fridge is empty!", "Холодильник пуст!"};

// The furniture catalogue. The models' names stand with their prices, in house/catalogue.cpp.
inline constexpr Text furniture_title{"Furniture", "Мебель"};
/// The key to a model's badge.
inline constexpr std::array<Text, 3> furniture_states{{
    {"For sale", "Продаётся"},
    {"Yours", "Твоё"},
    {"At home", "Стоит дома"},
}};
inline constexpr Text furniture_bought{"Bought!", "Куплено!"};

/// The heading of a tip.
inline constexpr Text STR_HELP00{"Tip: ", "Подсказка: "};
/// The tips of the first run, in the order in which they appear.
inline constexpr std::array<Text, 4> STR_HELP{{
    {"Tap and hold on pony to move. Click on other ponies to focus on them;",
     "Управляйте камерой кнопкой снизу, как джойстиком;"},
    {"You are getting as much money as you stay in game. We will change this in the next update;",
     "Пока что вы получаете деньги, просто находясь в игре, в следующих обновлениях это изменится;"},
    {"To open the inventory, click on the bag;", "Чтобы посмотреть в инвентарь, нажмите на сумку внизу слева;"},
    {"You are able to buy food in the grocery store (left side of the apartment);",
     "Вы можете купить продукты, для этого надо сходить в магазин (слева в доме);"},
}};

// The pony-creation screen.
inline constexpr Text STR_CRPONY_00{"Making pony!", "Создание пони!"};
inline constexpr Text STR_CRPONY_01{"Items", "Настройка"};
inline constexpr Text STR_CRPONY_02{"Race:", "Раса:"};
inline constexpr Text STR_CRPONY_03{"Earth", "Земная"};
inline constexpr Text STR_CRPONY_04{"Unicorn", "Единорог"};
inline constexpr Text STR_CRPONY_05{"Pegasus", "Пегас"};
inline constexpr Text STR_CRPONY_06{"Random#pony", "Случайная#пони"};
inline constexpr Text STR_CRPONY_07{"Ok!", "Готово!"};
inline constexpr Text STR_CRPONY_08{"Name: ", "Имя: "};
inline constexpr Text STR_CRPONY_09{"Make this pony?", "Создать эту пони?"};
inline constexpr Text STR_CRPONY_10{"Yes", "Да"};
inline constexpr Text STR_CRPONY_11{"No", "Нет"};
inline constexpr Text STR_CRPONY_12{"Eng", "Eng"};
inline constexpr Text STR_CRPONY_13{"Rus", "Rus"};

// The stone-breaking game.
inline constexpr Text STR_WORK_0{"Go to work...", "Идём на работу..."};
inline constexpr Text STR_WORK_1{"Touch!", "Коснись!"};
inline constexpr Text STR_WORK_2{"UPGRAGE", "Улучшить"};
inline constexpr Text STR_WORK_3{"Cost: ", "Цена: "};
inline constexpr Text STR_WORK_STAT{"Stones crashed: ", "Камней разбито: "};
inline constexpr Text STR_WORK_P0{"Pickaxe power: ", "Сила кирки: "};
inline constexpr Text STR_WORK_P1{"Stone strength: ", "Состояние камня: "};
/// The start of the stone line, then the eleven kinds of stone: kind k is entry k + 1.
inline constexpr std::array<Text, 12> STR_WORK_S{{
    {"Stone: ", "Камень: "},
    {"Friable#(Strength ", "рыхлый#(Прочность "},
    {"brittle#(Strength ", "Ломкий#(Прочность "},
    {"Simple#(Strength ", "Простой#(Прочность "},
    {"Hard#(Strength ", "Прочный#(Прочность "},
    {"Emerald#(Strength ", "Изумруд#(Прочность "},
    {"Quartz#(Strength ", "Кварц#(Прочность "},
    {"Amber#(Strength ", "Янтарь#(Прочность "},
    {"Ruby#(Strength ", "Рубин#(Прочность "},
    {"Lapis lazuli#(Strength ", "Лазурит#(Прочность "},
    {"Amethyst#(Strength ", "Аметист#(Прочность "},
    {"Diamond#(Strength ", "Алмаз#(Прочность "},
}};

// The barber's panel.
inline constexpr Text STR_BARBER01{"Hairs", "Причёска"};
inline constexpr Text STR_BARBER02{"Hair Color", "Цвет волос"};

inline constexpr Text STR_COMMBREAK{"Commercial break", "Рекламная пауза"};

// The stand-ins that a phone shows where an ad network would show its ads.
inline constexpr Text ad_banner_label{"Placeholder: banner ad", "Заглушка: рекламный баннер"};
inline constexpr Text ad_placeholder{"Placeholder", "Заглушка"};
inline constexpr Text ad_full_screen{"full-screen ad", "полноэкранная#реклама"};
inline constexpr Text ad_full_screen_note{"A real advert#would be shown here", "Здесь была бы#настоящая реклама"};
inline constexpr Text ad_video{"rewarded video", "видео за награду"};
inline constexpr Text ad_video_note{"A real video#would play here", "Здесь шло бы#настоящее видео"};

// The settings panel.
inline constexpr Text STR_SET0{"High details", "Детальная графика"};
inline constexpr Text STR_SET1{"Sounds", "Звук"};
inline constexpr Text STR_SET2{"Music", "Музыка"};
inline constexpr Text STR_SET3{"Langauge", "Язык игры"};
inline constexpr Text STR_SET4{"ENGLISH", "РУССКИЙ"};
inline constexpr Text STR_SET5{"Reset game", "Сброс игры"};
inline constexpr Text STR_SET6{"Reset game", "Сброс"};
inline constexpr Text STR_SET7{"Reset game?", "Сбросить игру?"};
inline constexpr Text STR_SET8{"Yes", "Да"};
inline constexpr Text STR_SET9{"No", "Нет"};
inline constexpr Text STR_SET10{"Restarting the game", "Игра будет перезапущена"};

}  // namespace tw::text
