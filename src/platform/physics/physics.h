#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/runtime/geometry.h"

class b2Body;
class b2World;

namespace tw {

/// The world of rigid bodies: 64 pixels to the metre, gravity 16 m/s², one step a frame.
class Physics {
public:
    Physics();
    ~Physics();

    void step();

private:
    friend class Body;
    std::unique_ptr<b2World> world_;
};

/// What a body is made of. Lengths are in pixels, from the body's origin.
struct BodyPlan {
    double radius = 0;  ///< A circle when above 0, otherwise a box of `size`.
    Vec2 size;
    Vec2 offset;                                        ///< The middle of the shape.
    double mass = 0;                                    ///< In kilograms; 0 makes a fixed body.
    std::optional<Vec2> centre_of_mass = std::nullopt;  ///< By default the middle of the shape.
    double friction = 0.8;
    double restitution = 0.15;
    double linear_damping = 0.5;
    double angular_damping = 2;
    std::uint16_t layer = 0;  ///< Two bodies meet only when each has the other's layer in `meets`.
    std::uint16_t meets = 0;
    bool sensor = false;  ///< Notices what it meets without stopping it.
};

/// A rigid body, which lives as long as this object. Positions are room pixels, speeds pixels a frame, rotations
/// degrees clockwise on screen, spins degrees a second, forces newtons and impulses newton-seconds.
class Body {
public:
    Body(Physics& physics, const BodyPlan& plan, Vec2 at, double rotation = 0);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Vec2 position() const;
    void set_position(Vec2 position);
    /// Where it stood just before the latest physics step.
    Vec2 previous_position() const { return previous_position_; }

    double rotation() const;
    void set_rotation(double rotation);
    /// Stops it from ever turning by itself.
    void fix_rotation();

    Vec2 velocity() const;
    void set_velocity(Vec2 velocity);
    double speed() const { return velocity().length(); }

    double spin() const;
    void set_spin(double spin);

    /// An inactive body is not simulated, meets nothing and stays where it is put.
    bool active() const;
    void set_active(bool active);

    /// A force acts during the next physics step only.
    void apply_force(Vec2 force, Vec2 at);
    /// A force on its origin, given in the body's own frame.
    void apply_local_force(Vec2 force);
    void apply_impulse(Vec2 impulse, Vec2 at);

    /// Whether the latest physics step left it touching a body of one of these layers.
    bool touches(std::uint16_t layers) const;

    /// Hinges another body to this one at a room point, until either is gone. The two no longer collide.
    /// The limit is the most that the other may turn, either way, from how it stands now.
    void hinge(Body& other, Vec2 at, std::optional<double> limit = std::nullopt);

private:
    friend class Physics;

    b2Body* body_;
    Vec2 previous_position_;
};

}  // namespace tw
