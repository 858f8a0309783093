/*
 * Wraps Box2D, converting between the pixels and degrees of its callers and the metres and radians
 * of the world. Each Body creates its counterpart in the world of a Physics and leaves its own
 * address there, which step() follows to record positions before moving anything. A Body must
 * therefore be destroyed before its Physics.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include "platform/runtime/instance.h"

namespace tw {
namespace {

constexpr double pixels_per_metre = 64;
constexpr float gravity = 16;
constexpr int velocity_iterations = 8, position_iterations = 3;

float narrow(double value) {
    return static_cast<float>(value);
}

b2Vec2 narrow(Vec2 v) {
    return {narrow(v.x), narrow(v.y)};
}

// Divides in double and narrows last: 96 pixels become 1.5 metres.
b2Vec2 metres(Vec2 pixels) {
    return narrow(pixels / pixels_per_metre);
}

Vec2 pixels(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * pixels_per_metre;
}

void give_shape(b2Body& body, const b2Shape& shape, const BodyPlan& plan) {
    // A body that meets nothing needs only its mass, and costs far less without a fixture.
    if (plan.meets != 0) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = narrow(plan.friction);
        fixture.restitution = narrow(plan.restitution);
        fixture.isSensor = plan.sensor;
        fixture.filter.categoryBits = plan.layer;
        fixture.filter.maskBits = plan.meets;
        body.CreateFixture(&fixture);
    }
    if (plan.mass <= 0) return;

    b2MassData unit;
    shape.ComputeMass(&unit, 1);
    // Box2D gives inertia about the body's origin. Dividing by the mass and taking off the squared
    // distance to the centre leaves the shape's own share. A circle of radius 1 m, 2 m from the
    // origin, has 4.5 - 4 = 0.5; at 2 kg with the same centre, the sum below gives 2 * (0.5 + 4) =
    // 9.
    const float inertia_per_kilogram = unit.I / unit.mass - unit.center.LengthSquared();
    b2MassData mass;
    mass.mass = narrow(plan.mass);
    mass.center = metres(plan.centre_of_mass.value_or(plan.offset));
    mass.I = mass.mass * (inertia_per_kilogram + mass.center.LengthSquared());  // about the origin
    body.SetMassData(&mass);
}

}  // namespace

Physics::Physics() : world_(std::make_unique<b2World>(b2Vec2{0, gravity})) {
    world_->SetAllowSleeping(false);
}

Physics::~Physics() = default;

void Physics::step() {
    // This must come before the world's step, which overwrites the positions.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an integer is all that Box2D keeps for us
        reinterpret_cast<Body*>(body->GetUserData().pointer)->previous_position_ = pixels(body->GetPosition());
    }
    world_->Step(1.0F / frames_per_second, velocity_iterations, position_iterations);
}

// Until the first step, the previous position is the starting one.
Body::Body(Physics& physics, const BodyPlan& plan, Vec2 at, double rotation) : previous_position_(at) {
    b2BodyDef def;
    def.type = plan.mass > 0 ? b2_dynamicBody : b2_staticBody;
    def.position = metres(at);
    def.angle = narrow(radians(rotation));
    def.linearDamping = narrow(plan.linear_damping);
    def.angularDamping = narrow(plan.angular_damping);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics.world_->CreateBody(&def);

    if (plan.radius > 0) {
        b2CircleShape circle;
        circle.m_radius = narrow(plan.radius / pixels_per_metre);
        circle.m_p = metres(plan.offset);
        give_shape(*body_, circle, plan);
    } else {
        // SetAsBox takes half the width and height, so a box of 64 by 32 pixels is passed as 0.5
        // by 0.25 metres.
        const b2Vec2 half = metres(plan.size / 2);
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y, metres(plan.offset), 0);
        give_shape(*body_, box, plan);
    }
}

Body::~Body() {
    // Box2D destroys the body's joints with it, so a hinge ends when either side goes.
    body_->GetWorld()->DestroyBody(body_);
}

Vec2 Body::position() const {
    return pixels(body_->GetPosition());
}

void Body::set_position(Vec2 position) {
    const b2Vec2 target = metres(position);
    // The comparison is made in narrowed metres, the form that Box2D stores, so setting the place
    // it already has skips the work of moving its fixtures.
    if (target != body_->GetPosition()) body_->SetTransform(target, body_->GetAngle());
}

double Body::rotation() const {
    return degrees(body_->GetAngle());
}

void Body::set_rotation(double rotation) {
    const float angle = narrow(radians(rotation));
    if (angle != body_->GetAngle()) body_->SetTransform(body_->GetPosition(), angle);
}

// Fixtures are made without density, so Box2D cannot work the mass out from them again. It is
// saved first and put back last, when the flag already set keeps the rotational inertia at zero.
void Body::fix_rotation() {
    b2MassData mass;
    body_->GetMassData(&mass);
    body_->SetFixedRotation(true);  // this forgets the mass
    body_->SetMassData(&mass);
}

Vec2 Body::velocity() const {
    // Box2D works per second: 1 metre a second is 64 pixels a second, which is then divided by the
    // frame rate.
    return pixels(body_->GetLinearVelocity()) / frames_per_second;
}

void Body::set_velocity(Vec2 velocity) {
    body_->SetLinearVelocity(metres(velocity * frames_per_second));
}

double Body::spin() const {
    return degrees(body_->GetAngularVelocity());
}

void Body::set_spin(double spin) {
    body_->SetAngularVelocity(narrow(radians(spin)));
}

bool Body::active() const {
    return body_->IsEnabled();
}

void Body::set_active(bool active) {
    body_->SetEnabled(active);
}

void Body::apply_force(Vec2 force, Vec2 at) {
    body_->ApplyForce(narrow(force), metres(at), true);
}

void Body::apply_local_force(Vec2 force) {
    // The force acts on the origin, not the centre of mass, so where the two differ it can also
    // turn the body.
    body_->ApplyForce(body_->GetWorldVector(narrow(force)), body_->GetPosition(), true);
}

void Body::apply_impulse(Vec2 impulse, Vec2 at) {
    body_->ApplyLinearImpulse(narrow(impulse), metres(at), true);
}

bool Body::touches(std::uint16_t layers) const {
    for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        // A contact exists as soon as the bounding boxes overlap, hence the test for real
        // touching. The other body must have a fixture to be in a contact, and give_shape() makes
        // at most one, so the first tells its layer.
        if (edge->contact->IsTouching() &&
            (edge->other->GetFixtureList()->GetFilterData().categoryBits & layers) != 0) {
            return true;
        }
    }
    return false;
}

void Body::hinge(Body& other, Vec2 at, std::optional<double> limit) {
    b2RevoluteJointDef joint;
    // Initialize takes the present angle between the bodies as zero, so a limit of 30 allows from
    // -30 to 30 degrees around it.
    joint.Initialize(body_, other.body_, metres(at));
    joint.enableLimit = limit.has_value();
    joint.upperAngle = narrow(radians(limit.value_or(0)));
    joint.lowerAngle = -joint.upperAngle;
    body_->GetWorld()->CreateJoint(&joint);
}

}  // namespace tw
