#include <fmt/core.h>
#include <gtest/gtest.h>

#include "art/pony.h"
#include "pony/pony.h"
#include "pony/surroundings.h"
#include "support/moves.h"
#include "support/play.h"

namespace tw {
namespace {

/// Where the needs' icons and the black rims of their bars lie in one layer of the last frame, in its own units.
struct NeedRows {
    std::vector<Rect> icons, bars;
};

NeedRows need_rows(const std::vector<Draw>& layer) {
    NeedRows rows;
    Rect rim;  // each bar is drawn just before its icon, its rim first
    for (const Draw& draw : layer) {
        if (const auto* box = std::get_if<BoxDraw>(&draw); box && box->paint.colour == colours::black) rim = box->box;
        const auto* icon = std::get_if<SpriteDraw>(&draw);
        if (!icon || icon->sheet != &art::spr_ui_ponystate) continue;
        const Rect inked = art::spr_ui_ponystate.bounds(icon->frame);
        const Scale scale = icon->look.scale;
        rows.icons.push_back({icon->at.x + inked.left * scale.x, icon->at.y + inked.top * scale.y,
                              icon->at.x + inked.right * scale.x, icon->at.y + inked.bottom * scale.y});
        rows.bars.push_back(rim);
    }
    return rows;
}

/// Each icon can be told by its shape only when it stands clear of its neighbours and of the bars.
void expect_clear_rows(const std::vector<Draw>& layer, const std::string& where) {
    const NeedRows rows = need_rows(layer);
    ASSERT_EQ(rows.icons.size(), 4u) << where;
    for (std::size_t row = 0; row < rows.icons.size(); ++row) {
        if (row > 0) {
            EXPECT_FALSE(rows.icons[row].overlaps(rows.icons[row - 1])) << where << ", rows " << row;
        }
        for (const Rect& bar : rows.bars) EXPECT_FALSE(rows.icons[row].overlaps(bar)) << where << ", icon " << row;
    }
}

TEST(NeedsIcons, StandClearOfEachOtherAndOfTheBars) {
    Play play;
    play.start_in(Room::room_game);
    play.frames(120);
    o_pony& pony = play.pony();
    pony.pony_food = pony.pony_water = pony.pony_sleep = pony.pony_shit = 500;
    play.game().create<Furniture>(pony.pos, Seat::toilet);  // holds it still under the card
    pony.Animation = Pose::sit_on_toilet;
    pony.is_ragdoll = false;
    play.frames(60);
    expect_clear_rows(play.picture().world, "over the pony");

    // The focused pony's panel follows the window's shape.
    tap_focus_button(play);
    for (const Vec2 window : {Vec2{1280, 800}, Vec2{800, 500}, Vec2{1920, 1080}, Vec2{800, 1080}}) {
        play.resize(window);
        expect_clear_rows(play.picture().gui, fmt::format("in focus at {}x{}", window.x, window.y));
    }
}

}  // namespace
}  // namespace tw
