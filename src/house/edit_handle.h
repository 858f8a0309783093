#pragma once

#include "house/section.h"

namespace tw {

/// An invisible hit area through which the player decorates one section. It shows only as an outline, when selected.
class EditHandle : public Object {
public:
    EditHandle(Game& owner, Vec2 at, o_wall& section);

    void on_draw(Canvas& canvas) override;

    virtual void paint(Colour colour) = 0;

protected:
    virtual Rect outline() const { return box(); }

    o_wall& section_;  // sections last until the room ends
};

/// The handle over a section's wall.
class o_wallccol final : public EditHandle {
public:
    using EditHandle::EditHandle;

    Rect box() const override { return section_.wall_area(); }
    void paint(Colour colour) override { section_.look.wallcolor = colour; }
    void next_wallpaper();
    void next_overlay();

private:
    Rect outline() const override { return section_.papered_area(); }
};

/// The handle over a section's floor.
class o_floorccol final : public EditHandle {
public:
    using EditHandle::EditHandle;

    Rect box() const override { return section_.floor_area(); }
    void paint(Colour colour) override { section_.look.floorcolor = colour; }
    void next_pattern();
};

/// Gives every section its wall handle in wall mode and its floor handle in floor mode, and takes them away after.
void keep_edit_handles(Game& game);

}  // namespace tw
