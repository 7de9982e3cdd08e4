/*
 * Wraps one Box2D body for one instance and converts between room units, steps and degrees on one
 * side and metres, seconds and radians on the other. The Box2D body carries the address of its
 * wrapper, which is how the solver gets from a contact back to the instance and its role. Setting
 * a place or rotation here moves the owner at once, while motion from the simulation reaches it
 * through the solver after each step. The destructor still uses the solver, which must therefore
 * outlive the body.
 */
#include "runtime/physics/body.hpp"

#include "runtime/physics/solver.hpp"
#include "runtime/world/instance.hpp"

namespace moss {
namespace {

// Changes the type without scaling, for forces and impulses, which are in Box2D's units already,
// and for outlines whose radius is in metres.
b2Vec2 as_it_is(Vec2 vector) {
  return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

float radians(double degrees) {
  return static_cast<float>(to_radians(degrees));
}

b2BodyType type_of(Motion motion) {
  if (motion == Motion::fixed) return b2_staticBody;
  return motion == Motion::kinematic ? b2_kinematicBody : b2_dynamicBody;
}

bool are_apart(b2Vec2 a, b2Vec2 b) {
  return b2Distance(a, b) > b2_linearSlop;
}

/// Box2D aborts on a polygon that is all but a line.
bool is_solid(const std::vector<b2Vec2>& corners) {
  // b2PolygonShape::Set asserts on counts outside these limits.
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
  float twice_area = 0;
  float outline = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const b2Vec2 next = corners[(i + 1) % corners.size()];
    if (!are_apart(corners[i], next)) return false;
    // Sums a fan of triangles from the first corner. The sign depends on the winding, hence the
    // abs below.
    twice_area += b2Cross(corners[i] - corners[0], next - corners[0]);
    outline += b2Distance(corners[i], next);
  }
  // Demands an area in proportion to the outline, since corners can be well apart and still lie
  // almost in line. A triangle with base 2 and a small height h has a doubled area of 2h and an
  // outline of about 4, so h must exceed about twice the slop.
  return std::abs(twice_area) > outline * b2_linearSlop;
}

/// Binds the Box2D shapes that make up one of ours.
struct ShapeBinder {
  const Solver& solver;
  b2Body& body;
  // Complete but for the shape, which bind() fills in on a copy for each piece.
  b2FixtureDef material;

  void operator()(const Circle& circle) const {
    b2CircleShape shape;
    shape.m_radius = solver.to_metres(circle.radius);
    bind(shape);
  }

  void operator()(const Polygon& polygon) const {
    std::vector<b2Vec2> corners;
    corners.reserve(polygon.points.size());
    for (const Vec2 point : polygon.points) corners.push_back(solver.to_metres(point));
    if (!is_solid(corners)) return;
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));
    bind(shape);
  }

  // Box2D's own chains are solid from one side only.
  void operator()(const Chain& chain) const {
    const std::size_t count = chain.points.size();
    // Three open points give ends 1 and 2; when closed, end 3 wraps round to point 0. An empty
    // chain makes no links, and a closed chain of one point makes a link without length, which is
    // skipped.
    for (std::size_t end = 1; end < count + (chain.closed ? 1 : 0); ++end) {
      b2EdgeShape link;
      link.SetTwoSided(solver.to_metres(chain.points[end - 1]), solver.to_metres(chain.points[end % count]));
      if (are_apart(link.m_vertex1, link.m_vertex2)) bind(link);
    }
  }

  // CreateFixture clones the shape, so the callers can pass a local one.
  void bind(const b2Shape& shape) const {
    b2FixtureDef definition = material;
    definition.shape = &shape;
    body.CreateFixture(&definition);
  }
};

/// The corners of a shape around its body's origin; a circle's are those of a polygon close to it.
std::vector<b2Vec2> corners_of(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_edge) {
    const auto& link = static_cast<const b2EdgeShape&>(shape);
    return {link.m_vertex1, link.m_vertex2};
  }
  if (shape.GetType() == b2Shape::e_polygon) {
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
  }
  std::vector<b2Vec2> corners;
  // Twelve corners, around the body's origin because circles are bound without an offset.
  for (int degrees = 0; degrees < 360; degrees += 30)
    corners.push_back(as_it_is(polar(shape.m_radius, degrees)));
  return corners;
}

}  // namespace

Body::Body(Physics& physics, Instance& owner, Motion motion, ContactRole role)
    : solver_(*physics.solver_), owner_(owner), role_(std::move(role)) {
  b2BodyDef definition;
  definition.type = type_of(motion);
  definition.position = solver_.to_metres(owner.position());
  // The look's angle runs counter to the body's, so the sign flips here and again in move_owner().
  definition.angle = radians(-owner.look.angle);
  // Solver::body_of() depends on this address, which stays valid because a Body can't be copied or
  // moved.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = solver_.world().CreateBody(&definition);
}

Body::~Body() {
  // Reports that still wait may point to this body, so they are cancelled. DestroyBody also
  // destroys the joints attached to it, and Solver::SayGoodbye() then clears their pointers.
  solver_.forget(*this);
  solver_.world().DestroyBody(body_);
}

// Fixtures add up, but the dampings belong to the body: those of the last fixture bound replace
// the earlier ones, even if its shape was left out.
void Body::bind(const Fixture& fixture) {
  const Material& material = fixture.material;
  b2FixtureDef definition;
  definition.density = static_cast<float>(material.density);
  definition.friction = static_cast<float>(material.friction);
  definition.restitution = static_cast<float>(material.restitution);
  definition.filter.groupIndex = static_cast<std::int16_t>(material.collision_group);
  definition.isSensor = material.sensor;
  // Solver::PreSolve() looks for this mark on the fixture.
  if (material.one_way) definition.userData.pointer = Solver::one_way_mark;
  std::visit(ShapeBinder{solver_, *body_, definition}, fixture.shape);

  set_linear_damping(material.linear_damping);
  body_->SetAngularDamping(static_cast<float>(material.angular_damping));
}

int Body::shape_count() const {
  int count = 0;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) ++count;
  return count;
}

void Body::set_active(bool active) {
  body_->SetEnabled(active);
}

bool Body::is_active() const {
  return body_->IsEnabled();
}

void Body::keep_awake() {
  body_->SetSleepingAllowed(false);
}

// Keeps the angle and the speed. The owner follows here because Solver::step() moves only the
// owners of dynamic bodies.
void Body::move_to(Vec2 position) {
  body_->SetTransform(solver_.to_metres(position), body_->GetAngle());
  move_owner();
}

// Not wrapped: after two full clockwise turns from 0 it gives 720.
double Body::rotation() const {
  return to_degrees(body_->GetAngle());
}

void Body::set_rotation(double degrees) {
  body_->SetTransform(body_->GetPosition(), radians(degrees));
  move_owner();
}

// Also stops any present spin. set_rotation() still works afterwards.
void Body::lock_rotation() {
  body_->SetFixedRotation(true);
}

Vec2 Body::speed() const {
  // Box2D counts in metres a second. At 0.1 metres a unit, 12 of them are 120 units a second; if
  // room_speed were 60, that would be 2 units a step.
  return solver_.to_units(body_->GetLinearVelocity()) / double{room_speed};
}

void Body::set_speed(Vec2 speed) {
  body_->SetLinearVelocity(solver_.to_metres(speed * double{room_speed}));
}

double Body::angular_velocity() const {
  return to_degrees(body_->GetAngularVelocity());
}

void Body::set_angular_velocity(double degrees) {
  body_->SetAngularVelocity(radians(degrees));
}

void Body::set_linear_damping(double damping) {
  body_->SetLinearDamping(static_cast<float>(damping));
}

// Box2D gives 0 for bodies that aren't dynamic.
double Body::mass() const {
  return body_->GetMass();
}

void Body::apply_impulse(Vec2 impulse, Vec2 at) {
  // Only the place is converted; it is a point in the room, not an offset from the body. An
  // impulse that misses the centre of mass also spins the body. The last argument wakes a sleeping
  // one.
  body_->ApplyLinearImpulse(as_it_is(impulse), solver_.to_metres(at), true);
}

void Body::apply_angular_impulse(double impulse) {
  body_->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

void Body::apply_force(Vec2 force, Vec2 at) {
  // Adds to the forces already waiting, which last until Solver::step() clears them.
  body_->ApplyForce(as_it_is(force), solver_.to_metres(at), true);
}

void Body::apply_torque(double torque) {
  body_->ApplyTorque(static_cast<float>(torque), true);
}

void Body::draw_outline(Renderer& renderer, Color color, double alpha) const {
  constexpr double line_width = 3;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    const std::vector<b2Vec2> corners = corners_of(*fixture->GetShape());
    // The index wraps, so the last corner joins up with the first.
    const auto corner = [&](std::size_t i) {
      return solver_.to_units(body_->GetWorldPoint(corners[i % corners.size()]));
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
      renderer.draw_line(corner(i), corner(i + 1), line_width, color, alpha);
    }
  }
}

void Body::move_owner() const {
  owner_.move_to(solver_.to_units(body_->GetPosition()));
  owner_.look.angle = -rotation();
}

}  // namespace moss
