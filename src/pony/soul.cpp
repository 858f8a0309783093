#include "pony/soul.h"

#include <utility>

#include "core/saves/stats.h"
#include "pony/names.h"
#include "pony/pony.h"

namespace tw {
namespace {

constexpr Vec2 arrival_point{2371, 2200};

}  // namespace

o_pony_soul::o_pony_soul(Game& owner, Vec2 place, const PonyRecord& record)
    : Object(owner, place), StateRecord{record}, last_place(place) {
    lasting = true;
    game.randomize();
    mybed_place = game.random.real(-10, 10);
}

o_pony_soul::o_pony_soul(Game& owner, Vec2 place)
    : o_pony_soul(owner, place, {.Name = SCR_generate_name(owner.random, owner.system.language())}) {}

void o_pony_soul::on_room_start() {
    embody();
    save();
}

void o_pony_soul::on_room_end() {
    const o_pony* pony = my_pony.get();
    if (!pony) return;
    last_place = std::exchange(customPosition, false) ? arrival_point : pony->pos;
    capture(*pony);
    save();
    // The game ends while the player takes the pony to another room: the next Play finds them both there.
    if (game.quitting() && location_of(game.room()) != pony_layer) SCR_SaveRoomIndex(game.saves, pony_layer);
}

void o_pony_soul::embody() {
    if (!game.in(room_of(pony_layer))) return;
    o_pony& pony = game.create<o_pony>(last_place);
    static_cast<StateRecord&>(pony) = *this;
    pony.soul_ref = this;
    my_pony = game.mypony = game.pony_captured = &pony;
    game.camera = last_place;
}

void o_pony_soul::capture(const o_pony& pony) {
    static_cast<StateRecord&>(*this) = pony;

    // A pony that was falling asleep comes back asleep, and one that was waking comes back awake.
    if (std::exchange(IsSleepStart, false)) {
        IsSleep = true;
        IsSleepTime = 0;
    }
    if (IsSleepEnd || IsSleepExEnd) {
        IsSleep = IsSleepEnd = IsSleepExEnd = false;
        IsSleepTime = 0;
    }
}

void o_pony_soul::save() {
    SCR_Savepony(game.saves, PonyFileMode::save, *this, last_place);
}

void summon_souls(Game& game) {
    for (const std::string& next_file : pony_files(game.saves)) {
        if (const auto stored = SCR_Readpony(game.saves, next_file, game.random)) {
            game.create<o_pony_soul>(stored->last_place, stored->record).embody();
        }
    }
}

}  // namespace tw
