#include "house/fixture.h"

#include "core/ui.h"
#include "house/bath_layer.h"
#include "house/fixture_kinds.h"
#include "house/palette.h"
#include "house/section.h"
#include "pony/pony.h"

namespace tw {
namespace {

constexpr double xMinLimit = 2415;
constexpr double xMaxLimit = 7100;
constexpr double pick_reach = 128;
constexpr int dragged_depth = 10;
constexpr Colour selection_colour{0, 255, 255};

/// A little narrower than the model's outline, so that neighbours may stand shoulder to shoulder.
Rect shape_of(const FixtureKind& kind, int model) {
    const Rect drawn = kind.outline.bounds(model).scaled(kind.scale).grown(-24);
    return {drawn.left, -kind.above, drawn.right, kind.below};
}

/// The drag's limits, narrowed for a wide model so that no picture of it reaches through an outer wall.
std::pair<double, double> x_range_of(Piece piece, int model) {
    const Rect drawn = drawn_bounds(piece, model);
    const Rect house = house_inside();
    return {std::max(xMinLimit, house.left - drawn.left), std::min(xMaxLimit, house.right - drawn.right)};
}

bool a_pony_is_carried(Game& game) {
    const o_pony* pony = game.first<o_pony>();
    return pony && pony->Pony_taked;
}

/// Its sitters get off, even if another model is about to take its place.
void take_away(Fixture& fixture) {
    for (o_pony& pony : fixture.game.all<o_pony>()) {
        if (pony.my_seat == &fixture) pony.is_ragdoll = true;
    }
    fixture.destroy();
}

}  // namespace

Fixture::Fixture(Game& owner, Vec2 at, Piece which, int which_model)
    : Furniture(owner, at, fixture_kinds[which].seat),
      piece(which),
      model(std::min(which_model, fixture_kinds[which].outline.frames() - 1)),  // the file has room for a third lamp
      shape_(shape_of(fixture_kinds[which], model)),
      x_range_(x_range_of(which, model)) {
    depth = fixture_kinds[piece].resting_depth;
}

void Fixture::on_create() {
    if (piece == Piece::bath) game.create<o_home_bath_backlayer>(pos, *this);
}

void Fixture::on_destroy() {
    end_capture();
    if (piece == Piece::bath) game.destroy_all<o_home_bath_backlayer>();
}

void Fixture::store(HomeLayout& home) const {
    const bool held = capture_ == Capture::for_moving;
    home.pieces[piece] = Placement{{held ? taken_from_x_ : pos.x, pos.y}, color};
}

/// A stored place outside the model's range is pulled into it, not refused.
void Fixture::restore(const HomeLayout& home) {
    const Vec2 place = home.pieces[piece]->place;
    pos = {within_reach(place.x), place.y};
    pulled_in_ = pos.x != place.x;
    color = home.pieces[piece]->color;
}

/// A piece pulled in from beyond its range stops at the first free place on its way in, so that it never lands on
/// another. With no free place in the whole range, it stays at the range's end.
void Fixture::settle() {
    if (!std::exchange(pulled_in_, false) || fits_at(pos)) return;
    const double inwards = pos.x == x_range_.second ? -1 : 1;
    for (Vec2 place = pos; place.x >= x_range_.first && place.x <= x_range_.second; place.x += inwards) {
        if (fits_at(place)) {
            pos = place;
            return;
        }
    }
}

void Fixture::on_step() {
    if (capture_has_lapsed()) give_up_capture();
    if (!game.isObjectCaptured) answer_pointer();
    if (zanyato) isMoving = false;
    depth = isMoving ? dragged_depth : fixture_kinds[piece].resting_depth;

    // It is put down where it stands, which the pointer may be far from: past the ends of its range or up high.
    if (selected() && game.input.released() && fits_at(pos)) end_capture();
    if (isMoving && !a_pony_is_carried(game)) follow_pointer();
}

bool Fixture::capture_has_lapsed() const {
    if (capture_ == Capture::none) return false;
    return !selected() || !(capture_ == Capture::for_moving ? game.isMovementMode : game.isColorMode);
}

void Fixture::answer_pointer() {
    const Vec2 pointer = game.pointer_in_room();
    const bool selects_itself = piece == Piece::toilet || piece == Piece::fridge;
    // A press nearby must not take the outline from the wall or floor that is being painted, nor a press on the
    // palette the target from what it is painting.
    const bool painting_furniture = game.isColorMode && !game.isWallMode && !game.isFloorMode;
    if (painting_furniture && selects_itself && !on_a_swatch(game) && s_meetadv(game, pointer, pos, 256) == Hit::held) {
        capture(Capture::for_painting);
        choose_paint_target(game, *this);
    } else if (game.isMovementMode && !zanyato && game.input.pressed() &&
               Rect::around(pos, pick_reach, pick_reach).contains(pointer)) {
        capture(Capture::for_moving);
        isMoving = true;
        taken_from_x_ = pos.x;
    }
}

void Fixture::capture(Capture purpose) {
    capture_ = purpose;
    game.isObjectCaptured = true;
    game.objectReference = this;
}

void Fixture::end_capture() {
    if (capture_ != Capture::none) game.isObjectCaptured = false;
    capture_ = Capture::none;
    isMoving = false;
}

/// A fixture that was never put down goes back, rather than stay on top of another.
void Fixture::give_up_capture() {
    if (isMoving) pos.x = taken_from_x_;
    end_capture();
}

void Fixture::follow_pointer() {
    blinkColor = fits_at(pos) ? colours::green : colours::red;
    pos.x = within_reach(game.pointer_in_room().x);
}

void Fixture::on_draw(Canvas& canvas) {
    draw_model(canvas, piece, model, pos, color);
    if (!isMoving && !selected()) return;
    const FixtureKind& kind = fixture_kinds[piece];
    canvas.sprite(kind.outline, model, pos, {.scale = kind.scale, .tint = isMoving ? blinkColor : selection_colour});
}

Fixture* find_fixture(Game& game, Piece piece) {
    for (Fixture& fixture : game.all<Fixture>()) {
        if (fixture.piece == piece) return &fixture;
    }
    return nullptr;
}

void SCR_CreateFur(Game& game) {
    if (!game.in(Room::room_game)) return;
    for (int index = 0; index < piece_count; ++index) {
        const auto piece = static_cast<Piece>(index);
        const int model = piece == Piece::tv ? 0 : game.fur_used[piece];
        Fixture* const standing = find_fixture(game, piece);
        if (standing && model == no_model) take_away(*standing);
        if (!standing && model != no_model) game.create<Fixture>(default_placement(piece).place, piece, model);
    }
    SCR_LoadEnv(game);
}

}  // namespace tw
