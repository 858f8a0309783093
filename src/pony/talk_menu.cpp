#include "pony/talk_menu.h"

#include <utility>

#include "art/hud.h"
#include "core/ui.h"
#include "pony/chat.h"
#include "pony/pony.h"
#include "pony/talk_lines.h"

namespace tw {
namespace {

constexpr int answ_delay = seconds(0.5);
constexpr double row_width = 256;

std::string_view pick_wording(Game& game, const Topic& topic) {
    const int last = game.tr(topic.wordings.back()).empty() ? 2 : 3;
    return game.tr(topic.wordings[static_cast<std::size_t>(game.random.whole(0, last))]);
}

void draw_question(const Game& game, Canvas& canvas, Vec2 row, int topic, std::string_view words, Hit hit) {
    constexpr double badge_at = 239, room_for_words = 192;
    const int card = hit == Hit::held ? 2 : hit == Hit::hover ? 1 : 0;
    const double zoom = hit == Hit::hover ? 1.1 : 1;
    row.y -= 4 * game.AH;  // or the last card would lie over the needs panel
    canvas.sprite(art::talk_card, card, row, {.scale = {game.AW, game.AH}});
    canvas.sprite(art::talk_topics, topic, row + Vec2{badge_at * game.AW, 0}, {.scale = zoom * game.AH});
    canvas.text(words, row,
                {.size = 17.5 * zoom * game.AH, .colour = colours::yellow, .fit = room_for_words * zoom * game.AW});
}

}  // namespace

o_dial::o_dial(Game& owner, Vec2 at, Handle<o_pony> pony)
    : Panel(owner, at, PanelKind::talk),
      instigator(std::move(pony)),
      dial_pos{32 * game.AW, 135 * game.AH},
      dial_ost_y(48 * game.AH) {
    for (std::size_t topic = 0; topic < topics.size(); ++topic) p_questions[topic] = pick_wording(game, topics[topic]);
    name_lookup_.set(2);
}

void o_dial::on_gui(Canvas& canvas) {
    const double width = row_width * game.AW, half_height = 24 * game.AH;
    Vec2 row = dial_pos;
    for (std::size_t topic = 0; topic < p_questions.size(); ++topic, row.y += dial_ost_y) {
        const Hit hit = SHSelR(game, Rect{0, -half_height, width, half_height}.moved(row));
        if (hit == Hit::held) answer(topic);
        draw_question(game, canvas, row, static_cast<int>(topic), p_questions[topic], hit);
    }
}

double o_dial::right_edge() const {
    return dial_pos.x + row_width * game.AW;
}

void o_dial::answer(std::size_t topic) {
    const o_pony* pony = instigator.get();
    if (!pony || pony->DEAD || answ_lock.running()) return;

    const Text& line = topics[topic].answers[game.random.pick<std::size_t>({0, 1, 2, 2})];
    game.create<o_chat>({}, *pony, topic == name_topic ? name_answer_ : game.tr(line));
    answ_lock.set(answ_delay);
}

void o_dial::learn_name() {
    if (const o_pony* pony = instigator.get()) name_answer_ = pony->Name;
}

}  // namespace tw
