#pragma once

#include <array>

#include "core/texts/text.h"

namespace tw::text {

/// What the hat shop says of each hat, in one line.
inline constexpr auto HatDesc = std::to_array<Text>({
    {"Yesterday's news, today's fashion!", "Вчера газета, а сегодня шляпа!"},
    {"Wherever you wear it, there's a party.", "Где колпачок, там и праздник."},
    {"A pony is the best present of all.", "С таким бантом пони просто подарок."},
    {"Who needs wings with a propeller?", "Зачем крылья, если есть пропеллер?"},
    {"Granny says: put your hat on!", "Бабушка велела надеть шапку!"},
    {"Please don't eat the daisies.", "Чур, ромашки не жевать!"},
    {"A sunhat, with a flower to smell all day.", "Шляпка от солнца, а цветок для красоты."},
    {"Today's special: carrots with carrots.", "Блюдо дня: морковка с морковкой."},
    {"Every blot is a masterpiece.", "Что ни клякса, то шедевр."},
    {"Sweet dreams come free with it.", "Сладкие сны прилагаются."},
    {"Has anyone seen the saucepan?", "Никто не видел кастрюльку?"},
    {"Half neigh, half ribbit.", "И-го-го? Нет, ква-ква!"},
    {"Twice the ears, twice the carrots!", "Больше ушек, больше морковки!"},
    {"Sea captain's cap", "Капитанская фуражка"},
    {"Sheriff's hat", "Шляпа шерифа"},
    {"Toadstool, snail included", "Мухомор с улиткой в придачу"},
    {"Busy bee bonnet", "Шапочка-пчёлка"},
    {"Furry hat with earflaps", "Тёплая ушанка"},
    {"Firefighter's helmet", "Каска пожарного"},
    {"Headphones for hoof-tapping tunes", "Наушники: копытца сами пляшут"},
    {"The ripest strawberry", "Самая спелая клубничка"},
    {"Hush! Somebody lives up there.", "Тише! Наверху птенцы."},
    {"Top-of-the-class cap", "Шапочка отличника"},
    {"Festive reindeer antlers", "Новогодние оленьи рожки"},
    {"Pirate captain's hat", "Пиратская треуголка"},
    {"Magician's top hat", "Цилиндр фокусника"},
    {"Viking helmet", "Шлем викинга"},
    {"Jingling jester's cap", "Колпак с бубенцами"},
    {"Starry wizard's hat", "Шляпа звездочёта"},
    {"Fiesta sombrero", "Праздничное сомбреро"},
    {"Birthday cake: make a wish!", "Именинный торт: загадай желание!"},
    {"Brave knight's helmet", "Шлем отважного рыцаря"},
    {"They come in peace. And for apples.", "Он прилетел с миром. И за яблоками."},
    {"Your very own rainbow", "Своя собственная радуга"},
    {"Carnival peacock feathers", "Карнавальные перья павлина"},
    {"The Snow Maiden's headdress", "Кокошник Снегурочки"},
    {"Castle in the clouds", "Воздушный замок"},
    {"A truly royal crown", "Настоящая королевская корона"},
});

}  // namespace tw::text
