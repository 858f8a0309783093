#pragma once

#include <array>

#include "core/texts/text.h"

namespace tw {

/// One thing that the player can say to a pony.
struct Topic {
    std::array<Text, 4> wordings;  ///< A language that has only three leaves the last one empty.
    std::array<Text, 3> answers;   ///< The last comes as often as the other two together.
};

/// The topic that a pony answers with its name.
inline constexpr std::size_t name_topic = 3;

inline constexpr std::array<Topic, 6> topics{{
    {{{{"Are you hungry?", "Ты хочешь есть?"},
       {"Want a snack?", "Хочешь перекусить?"},
       {"Shall I feed you?", "Тебя покормить?"},
       {"", "Животик не урчит?"}}},
     {{{"Yes! My tummy is rumbling!", "Да! В животике урчит!"},
       {"Ooh, is there an apple?", "Ой, а яблочко есть?"},
       {"Yum! Yes, please!", "Ням-ням! Да, пожалуйста!"}}}},
    {{{{"Want some milk?", "Хочешь молочка?"},
       {"Are you thirsty?", "Хочешь пить?"},
       {"How about a drink?", "Тебя напоить?"},
       {"", "Принести бутылочку?"}}},
     {{{"A whole bottle, please!", "Целую бутылочку, пожалуйста!"},
       {"Milk is my favourite!", "Обожаю молочко!"},
       {"Yes, yes! Milk!", "Да-да! Молочка!"}}}},
    {{{{"How are you?", "Как дела?"}, {"How do you feel?", "Как настроение?"}, {"Is everything okay?", "Всё хорошо?"}}},
     {{{"Fine, but a hug would help.", "Неплохо, но бывало и лучше."},
       {"I'm all right, thank you!", "Всё в порядке, спасибо!"},
       {"This is the best day ever!", "Это самый лучший день!"}}}},
    {{{{"What's your name?", "Как тебя зовут?"},
       {"Who are you?", "Кто ты у нас?"},
       {"Tell me your name!", "Назови своё имя!"}}},
     {}},
    {{{{"You're a silly pony!", "Ты глупая пони!"},
       {"You're such a pest!", "Ну ты и вредина!"},
       {"I'll send you away!", "Вот выгоню тебя!"}}},
     {{{"Hey! That's not nice!", "Эй! Так нельзя говорить!"},
       {"But I'm a good pony!", "Но я же хорошая пони!"},
       {"Please don't say that!", "Не говори так, пожалуйста!"}}}},
    {{{{"You're so cute!", "Ты просто прелесть!"},
       {"What a lovely mane!", "Какая у тебя грива!"},
       {"You're the best!", "Ты лучше всех!"}}},
     {{{"Aww, I'm blushing!", "Ой, я краснею!"},
       {"Hee-hee, thank you!", "Хи-хи, спасибо!"},
       {"I love you so much!", "Я тебя так люблю!"}}}},
}};

}  // namespace tw
