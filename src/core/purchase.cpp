#include "core/purchase.h"

#include "platform/storage/save_area.h"

namespace tw {

bool sell_for_keeps(Game& game, int& balance, int price, bool& owned, const std::function<void()>& save_it) {
    if (owned || balance < price) return false;
    balance -= price;
    owned = true;
    save_it();
    if (!game.saves.is_saved(environment_file)) {
        // Kept only in memory, it could be lost by a crash after a later save had stored the lower balance.
        balance += price;
        owned = false;
        save_it();
        return false;
    }
    game.save_stats();
    return true;
}

}  // namespace tw
