#pragma once

#include <array>
#include <optional>

#include "core/game.h"
#include "platform/runtime/flipbook.h"

// Short-lived effects. Each is made at a point, needs nothing more from its maker, and removes itself.

namespace tw {

/// Water that falls as a body of the physics world, meeting nothing, and splashes on its way down.
class Drop : public Object {
public:
    void on_step() override;
    void on_contacts() override;
    void on_draw(Canvas& canvas) override;

    Body body;

protected:
    Drop(Game& owner, Vec2 at, Scale size);

    virtual bool has_landed() const;
    virtual void splash(Vec2 at, double angle) = 0;

    Scale size_;
    bool shown_ = false;  // it has no heading to be drawn along until it has moved

private:
    double heading() const { return direction(body.previous_position(), body.position()); }

    Timer appear_{this, [this] { shown_ = true; }};
};

/// A tear, thrown up from the eye of a pony of the given size.
class o_part_cry final : public Drop {
public:
    o_part_cry(Game& owner, Vec2 at, double pony_size);

private:
    void splash(Vec2 at, double angle) override;
};

/// A drop from the hose. The nozzle turns and pushes its `body`. It also bursts on a pony.
class o_part_waterhose final : public Drop {
public:
    o_part_waterhose(Game& owner, Vec2 at) : Drop(owner, at, 1.2) {}

    void on_draw(Canvas& canvas) override;

private:
    bool has_landed() const override;
    void splash(Vec2 at, double angle) override;
};

/// A drip from a wet pony. It leaves no splash.
class o_part_wetbodywaterdown final : public Object {
public:
    o_part_wetbodywaterdown(Game& owner, Vec2 at);

    void on_step() override;
    void on_contacts() override { pos = body_.position(); }
    void on_draw(Canvas& canvas) override;

private:
    Body body_;
};

/// Plays its sheet once.
class Splash : public Object {
public:
    void on_step() override;
    void on_draw(Canvas& canvas) override;

protected:
    Splash(Game& owner, Vec2 at, Flipbook animation, const Look& look);

private:
    Flipbook animation_;
    Look look_;
};

/// Where a tear has landed.
class o_part_cry_destroy final : public Splash {
public:
    o_part_cry_destroy(Game& owner, Vec2 at, Scale size, double angle);
};

/// Where a hose drop has landed.
class o_part_waterhose_destroy final : public Splash {
public:
    o_part_waterhose_destroy(Game& owner, Vec2 at, double angle = 0);
};

/// The flash of a bump to a pony of the given size, mirrored and turned at random.
class o_part_hit final : public Splash {
public:
    o_part_hit(Game& owner, Vec2 at, double pony_size);
};

/// A pony goes in or out of the bath.
class o_part_watersplash final : public Splash {
public:
    o_part_watersplash(Game& owner, Vec2 at);
};

/// Five soap bubbles that fly apart, slow down and burst.
class o_part_soap final : public Object {
public:
    o_part_soap(Game& owner, Vec2 at);

    void on_draw(Canvas& canvas) override;

private:
    struct Bubble {
        Vec2 at, velocity;
    };

    void play_bubbling();
    void burst();

    std::array<Bubble, 5> bubbles_;
    Timer burst_{this, [this] { burst(); }};
};

/// The sparkle round whatever the pointer carries. The first one chimes in, and the last one chimes out.
class o_part_bloom final : public Object {
public:
    o_part_bloom(Game& owner, Vec2 at);

    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;
    void on_destroy() override;

private:
    int frames_left_ = 20;
    std::array<std::optional<Vec2>, 2> crosses_;
};

}  // namespace tw
