#include "house/section.h"

#include "art/house.h"
#include "core/depths.h"

namespace tw {
namespace {

// The house is a row of bays of one width, so that a few small tiles cover all of it.
constexpr double bay_width = 128;
constexpr double house_left = 1848, house_top = 1450, house_bottom = 2450;
constexpr double cornice_y = 1511, skirting_y = 2110;

struct SectionPlan {
    double place_x;  ///< The origin of its details.
    int first_bay, bays;
    const Sheet& details;
};

// A room need not begin at its place: the pillars stand where a new home's furniture leaves gaps for them.
constexpr std::array<SectionPlan, section_count> plans{{
    {1848, 0, 2, art::hall_details},
    {2485.65, 2, 11, art::kitchen_details},
    {3225.09, 13, 7, art::bathroom_details},
    {4452.605, 20, 12, art::living_room_details},
    {5877.695, 32, 12, art::bedroom_details},
}};

constexpr std::array<double, overlay_count> overlay_heights{150, 110, 110, 200, 200};

constexpr double bay_x(int bay) {
    return house_left + bay * bay_width;
}

/// The paints are strong, so they go on thinned with cream.
constexpr Colour thinned(Colour paint, double cream) {
    return mix(paint, colours::cream, cream);
}

int floor_frame(int pattern, int bay) {
    constexpr int bays_of_boards = 4;
    return pattern == 0 ? bay % bays_of_boards : bays_of_boards;
}

void draw_all_frames(Canvas& canvas, const Sheet& sheet, Vec2 at, const Look& look = {}) {
    for (int frame = 0; frame < sheet.frames(); ++frame) canvas.sprite(sheet, frame, at, look);
}

enum Upright { brackets, pillar, outer_wall };

/// `outward` is -1 at the left end of the house and 1 at the right.
void draw_house_end(const Game& game, Canvas& canvas, double x, double outward) {
    // The garden belongs to the silhouette, which low quality leaves out.
    if (game.game_quailty == Quality::high) {
        enum GardenFrame { left_overhang, right_overhang, horizon, lawn };
        const int overhang = outward < 0 ? left_overhang : right_overhang;  // the roof reaches further out on the left
        for (const int frame : {overhang, int{horizon}, int{lawn}}) {
            canvas.sprite(art::house_garden, frame, {x + 23 * outward, house_top}, {.scale = {outward, 1}});
        }
    }
    canvas.sprite(art::house_pillar, outer_wall, {x, house_top});
}

/// Hides the joint on a section's left, and closes the house at both ends.
void draw_uprights(const Game& game, Canvas& canvas, const SectionPlan& plan) {
    const Vec2 left{bay_x(plan.first_bay), house_top};
    if (&plan == &plans.front()) {
        draw_house_end(game, canvas, left.x - 24, -1);
    } else {
        canvas.sprite(art::house_pillar, brackets, left);
        canvas.sprite(art::house_pillar, pillar, left);
    }
    if (&plan == &plans.back()) draw_house_end(game, canvas, bay_x(plan.first_bay + plan.bays), 1);
}

}  // namespace

o_wall::o_wall(Game& owner, Vec2 at, int number) : Object(owner, at), number_(static_cast<std::size_t>(number)) {
    depth = depths::house;
}

Rect o_wall::wall_area() const {
    const SectionPlan& plan = plans[number_];
    return {bay_x(plan.first_bay), house_top, bay_x(plan.first_bay + plan.bays), skirting_y};
}

Rect o_wall::floor_area() const {
    const Rect wall = wall_area();
    return {wall.left, skirting_y, wall.right, house_bottom};
}

Rect o_wall::papered_area() const {
    const Rect wall = wall_area();
    return {wall.left, cornice_y, wall.right,
            skirting_y - overlay_heights[static_cast<std::size_t>(look.current_pall)]};
}

void o_wall::on_draw(Canvas& canvas) {
    const SectionPlan& plan = plans[number_];
    const Rect view = game.visible_area();
    const auto each_bay_in_view = [&](auto draw) {
        for (int bay = plan.first_bay; bay < plan.first_bay + plan.bays; ++bay) {
            if (bay_x(bay) < view.right && bay_x(bay + 1) > view.left) draw(bay);
        }
    };

    // Layer by layer, not bay by bay, so that the window gets long runs of one picture.
    each_bay_in_view([&](int bay) {
        canvas.sprite(art::house_floor, floor_frame(look.current_floor, bay), {bay_x(bay), skirting_y},
                      {.tint = thinned(look.floorcolor, 0.48)});
    });
    canvas.rectangle(wall_area(), {thinned(look.wallcolor, 0.55)});
    each_bay_in_view([&](int bay) { draw_wallpaper(canvas, bay_x(bay)); });
    each_bay_in_view([&](int bay) { canvas.sprite(art::house_ceiling, 0, {bay_x(bay), house_top}); });
    each_bay_in_view([&](int bay) { canvas.sprite(art::house_ceiling, 1, {bay_x(bay), house_top}); });
    draw_all_frames(canvas, plan.details, pos);
    each_bay_in_view([&](int bay) { canvas.sprite(art::house_overlay, look.current_pall, {bay_x(bay), skirting_y}); });
    draw_uprights(game, canvas, plan);
}

/// Two motifs take turns down the bay: one in the wall's full colour, the other in cream.
void o_wall::draw_wallpaper(Canvas& canvas, double left) const {
    constexpr int striped = 0;
    constexpr double first_row = 1565, row_pitch = 50;
    const double bottom = papered_area().bottom;

    if (look.current_wall == striped) {
        canvas.rectangle({left + bay_width / 2, cornice_y, left + bay_width, skirting_y},
                         {thinned(look.wallcolor, 0.64)});
    }
    for (int row = 0; first_row + row * row_pitch < bottom; ++row) {
        const bool in_cream = row % 2 == 1;
        canvas.sprite(art::house_wallpaper, 2 * look.current_wall + in_cream,
                      {left + bay_width * (in_cream ? 0.25 : 0.75), first_row + row * row_pitch},
                      {.tint = in_cream ? colours::white : look.wallcolor});
    }
}

Rect house_inside() {
    return {house_left, house_top, bay_x(plans.back().first_bay + plans.back().bays), house_bottom};
}

bool house_hides(const Rect& area) {
    const Rect house = house_inside();
    return house.contains({area.left, area.top}) && house.contains({area.right, area.bottom});
}

void build_house(Game& game) {
    int number = 0;
    for (const SectionPlan& plan : plans) game.create<o_wall>({plan.place_x, house_top}, number++);
    SCR_LoadWalls(game);
}

}  // namespace tw
