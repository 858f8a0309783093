#include "pony/talk_menu.h"

#include <algorithm>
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
constexpr double hover_zoom = 1.1;
constexpr double badge_at = 239, room_for_words = 192;  // along a row, at scale 1

std::string_view pick_wording(Game& game, const Topic& topic) {
    const int last = game.tr(topic.wordings.back()).empty() ? 2 : 3;
    return game.tr(topic.wordings[static_cast<std::size_t>(game.random.whole(0, last))]);
}

/// How large the words of every row are set: as large as the card's height allows, unless the longest question would
/// then run past the card's room for words. One size for all, so that no row looks louder than the others.
double words_size(const Game& game, const Canvas& canvas, const std::array<std::string_view, 6>& questions) {
    const double largest = 17.5 * game.AH, room = room_for_words * game.AW;
    double size = largest;
    for (const std::string_view words : questions) {
        const double width = canvas.measure(words, {}, {.size = largest}).width();
        if (width > room) size = std::min(size, largest * room / width);
    }
    return size;
}

/// The row under the pointer grows as one piece, card, badge and words together, so that its words stay on its card.
void draw_question(const Game& game, Canvas& canvas, Vec2 row, int topic, std::string_view words, double size,
                   Hit hit) {
    const int card = hit == Hit::held ? 2 : hit == Hit::hover ? 1 : 0;
    const double zoom = hit == Hit::hover ? hover_zoom : 1;
    const double across = zoom * game.AW, down = zoom * game.AH;
    row.y -= 4 * game.AH;  // or the last card would lie over the needs panel
    canvas.sprite(art::talk_card, card, row, {.scale = {across, down}});
    canvas.sprite(art::talk_topics, topic, row + Vec2{badge_at * across, 0}, {.scale = down});
    canvas.text(words, row, {.size = zoom * size, .colour = colours::yellow, .fit = room_for_words * across});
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
    if (sized_for_ != game.window) {
        words_size_ = words_size(game, canvas, p_questions);
        sized_for_ = game.window;
    }
    Vec2 row = dial_pos;
    for (std::size_t topic = 0; topic < p_questions.size(); ++topic, row.y += dial_ost_y) {
        const Hit hit = SHSelR(game, Rect{0, -half_height, width, half_height}.moved(row));
        if (hit == Hit::held) answer(topic);
        draw_question(game, canvas, row, static_cast<int>(topic), p_questions[topic], words_size_, hit);
    }
}

double o_dial::right_edge() const {
    // The row under the pointer reaches furthest: to the end of its card, or, in a tall window, which grows the badges
    // with its height, to the rim of its badge.
    const double card_end = art::talk_card.bounds(0).right * game.AW;
    const double badge_end = badge_at * game.AW + art::talk_topics.bounds(0).right * game.AH;
    return dial_pos.x + hover_zoom * std::max(card_end, badge_end);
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
