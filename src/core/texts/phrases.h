/*
 * Supplies the lines a pony speaks, each a pair of English and Russian literals, so that one index
 * picks the same line in both languages. Position carries meaning in the food and water tables:
 * their bands run from mild to urgent, and a line moved across a border would stand for the wrong
 * degree of need. Food index 34 falls in band 34 / 10 = 3, Hungry, and reads "Did you forget my
 * lunch?"; water index 5 opens Parched. The constants are inline, so a header included in several
 * places still gives one copy of each.
 */
#pragma once

#include <array>

#include "core/texts/text.h"

// What a pony says of its own accord. A line about a need is short: 33 characters at most.
namespace tw::text {

/// Five bands of ten, from a full tummy to an empty one.
inline constexpr std::array<Text, 50> pony_want_food{{
    // Stuffed.
    {"Oof, I ate too much!", "Уф, я объелась!"},
    {"My tummy is round as a ball!", "Мой животик круглый, как мячик!"},
    {"Not one more crumb, thank you.", "Спасибо, больше ни крошки."},
    {"I'm so full I can't even hop.", "Так наелась, что не прыгается."},
    {"I think I'm a dumpling now.", "Кажется, я теперь пончик."},
    {"One more bite and I'll pop!", "Ещё кусочек, и я лопну!"},
    {"Let's save the rest for later.", "Остальное оставим на потом."},
    {"I'm full right up to my ears!", "Я сыта по самые ушки!"},
    {"No room left, even for cake.", "Даже тортик уже не влезет."},
    {"Can you roll me to bed?", "Докатишь меня до кроватки?"},
    // Content.
    {"That was yummy!", "Было очень вкусно!"},
    {"My tummy is happy.", "Мой животик доволен."},
    {"Thank you for the treat!", "Спасибо за угощение!"},
    {"I licked up every crumb.", "Я слизала все крошки."},
    {"You always know what I like!", "Ты знаешь, что я люблю!"},
    {"I've eaten. Now let's play!", "Я поела. Давай играть!"},
    {"Mmm, I can still taste it.", "М-м-м, до сих пор облизываюсь."},
    {"I'm a well-fed, happy pony.", "Я сытая и счастливая пони."},
    {"Best lunch in the world!", "Лучший обед на свете!"},
    {"Yum-yum-yum!", "Ням-ням-ням!"},
    // Peckish.
    {"I could do with a snack.", "Я бы чего-нибудь пожевала."},
    {"Is it lunchtime yet?", "А обед уже скоро?"},
    {"An apple would be nice.", "Вот бы сейчас яблочко."},
    {"I wonder what's in the fridge?", "А что у нас в холодильнике?"},
    {"I'm a tiny bit hungry.", "Я чуточку проголодалась."},
    {"Do I smell cake?", "Это не тортиком пахнет?"},
    {"I keep dreaming of carrots.", "Я замечталась о морковке."},
    {"I have room for a berry or two.", "Я бы съела ягодку-другую."},
    {"Got anything tasty?", "А есть что-нибудь вкусненькое?"},
    {"Shall we have a little bite?", "Может, перекусим?"},
    // Hungry.
    {"I'm hungry.", "Я хочу кушать."},
    {"My tummy is rumbling.", "У меня урчит в животике."},
    {"I haven't eaten for ages.", "Я так давно не ела."},
    {"Could you feed me, please?", "Покорми меня, пожалуйста."},
    {"Did you forget my lunch?", "А как же мой обед?"},
    {"I'd even eat broccoli now.", "Я согласна даже на брокколи."},
    {"It's so empty in my tummy.", "В животике совсем пусто."},
    {"I'm too hungry to play.", "Я голодная, мне не до игр."},
    {"Let's go and find some food.", "Пойдём поищем еду."},
    {"I nearly nibbled my own tail.", "Я чуть не сжевала свой хвостик."},
    // Begging.
    {"Feed me, please!", "Пожалуйста, покорми меня!"},
    {"I'm so, so hungry!", "Я ужасно голодная!"},
    {"Just one little crumb!", "Ну хоть одну крошечку!"},
    {"Food! I need food!", "Кушать! Хочу кушать!"},
    {"My tummy hurts!", "У меня болит животик!"},
    {"I can't wait any longer!", "Я больше не могу терпеть!"},
    {"My legs are all wobbly!", "Меня уже ножки не держат!"},
    {"Don't forget about me!", "Не забывай про меня!"},
    {"Anything to eat, quick!", "Скорее, дай хоть что-нибудь!"},
    {"I'm so weak without food...", "Я совсем ослабла без еды..."},
}};

/// Two bands of five.
inline constexpr std::array<Text, 10> pony_want_water{{
    // Thirsty.
    {"I'm thirsty.", "Я хочу пить."},
    {"Some milk would be lovely.", "Вот бы сейчас молочка."},
    {"Where is my bottle?", "Где моя бутылочка?"},
    {"My throat is all dry.", "У меня в горлышке пересохло."},
    {"May I have a little sip?", "Я бы сделала глоточек."},
    // Parched.
    {"A drink! Please!", "Пить! Пожалуйста!"},
    {"I'm so, so thirsty!", "Я ужасно хочу пить!"},
    {"Just one little drop!", "Ну хоть одну капельку!"},
    {"Bring my bottle, quick!", "Скорее неси бутылочку!"},
    {"I'm wilting like a flower!", "Я вяну, как цветочек!"},
}};

// These lines have no bands: the table is one pool, with indices 0 to 13, and its order says
// nothing about how tired the pony is. The count in the type has to follow the entries. One entry
// too many does not compile, but one too few does, and leaves a last Text whose two views are
// empty. The length limit counts characters, not bytes: in UTF-8 a Russian letter takes two, so "Я
// такая сонная." has 15 characters but 27 bytes, and size() on the view gives the larger number.
inline constexpr std::array<Text, 14> pony_want_sleep{{
    {"I'm so sleepy.", "Я такая сонная."},
    {"My eyes keep closing.", "У меня глазки слипаются."},
    {"Will you tuck me in?", "Уложишь меня спать?"},
    {"I want my cosy bed.", "Хочу в свою кроватку."},
    {"I'm all played out.", "Я наигралась и устала."},
    {"Time for a little nap.", "Пора немножко вздремнуть."},
    {"I just can't stop yawning.", "Я всё зеваю и зеваю."},
    {"Where is my soft pillow?", "Где моя мягкая подушка?"},
    {"Sing me a lullaby.", "Спой мне колыбельную."},
    {"Even my tail is tired.", "Даже хвостик устал."},
    {"I'll lie down for a minute.", "Я прилягу на минутку."},
    {"One sheep, two sheep...", "Раз овечка, два овечка..."},
    {"I nearly dozed off just now.", "Я сейчас чуть не уснула."},
    {"My dreams are waiting for me.", "Меня уже ждут сладкие сны."},
}};

// The two birthdays.
inline constexpr Text pony_grow_up_1{"I grew up! I'm 1 year old!", "Я повзрослела! Мне исполнился годик!"};
// Each birthday has its whole sentence, because the Russian changes more than the number: verb and
// noun go from "исполнился годик" to "исполнилось 2 года", so one text with a number put in could
// not serve both. The limit of 33 characters is for lines about a need; this one has 38 in
// Russian.
inline constexpr Text pony_grow_up_2{"I grew up! I'm 2 year old!", "Я повзрослела! Мне исполнилось 2 года!"};

}  // namespace tw::text
