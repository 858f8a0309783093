#pragma once

#include <utility>

#include "core/panel.h"

namespace tw {

/// Asks whether to give a pony away for good, and takes the price.
class o_conftpony final : public Panel {
public:
    o_conftpony(Game& owner, Vec2 at, Handle<o_pony> pony)
        : Panel(owner, at, PanelKind::release), instigator(std::move(pony)) {}

    void on_gui(Canvas& canvas) override;

private:
    void release(o_pony& pony);

    Handle<o_pony> instigator;  ///< The pony that would go.
};

}  // namespace tw
