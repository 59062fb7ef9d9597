/*
 * Checks the cart once per frame, in a fixed order: a finished level, the ledge, the fall, and
 * only then movement. The button handlers just set l and r, which drive turns into speed. CartDown
 * and CartUp switch the body between floating in the finger's hold and falling under physics, and
 * Update itself calls CartUp where carrying is not allowed.
 */
#include "levels/volume1/logic_lv85.h"

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kSpeed = 150;  // local units per second
constexpr float kUiUnitsPerWorldUnit = 384;  // the play plane's scale, which the physics works in
constexpr float kLedgeLeft = 90, kLedgeRight = 306, kLedgeLow = -134, kLedgeHigh = -132;
constexpr float kLv85FallenBelow = -157;
constexpr float kDriveOnlyRightOf = -15, kDriveOnlyBelow = 339;
}  // namespace

void LogicLv85::Start() { q = gameObject()->localEuler; }

engine::Rigidbody2D* LogicLv85::body() const { return gameObject()->getComponent<engine::Rigidbody2D>(); }

void LogicLv85::Update(float dt) {
  if (lose) return;
  engine::GameObject* cart = gameObject();
  if (win) {
    // Put back each frame, so neither physics nor a finger still holding the cart can move it off
    // the ledge after the win.
    cart->setLocalPosition(v3win);
    return;
  }
  engine::Vec3 p = cart->localPosition();
  if (p.x > kLedgeLeft && p.x < kLedgeRight && p.y > kLedgeLow && p.y < kLedgeHigh) {
    win = true;
    v3win = p;
    framework::outcome::succeed(*this, t.get());
    return;
  }
  if (p.y < kLv85FallenBelow) {
    // Stops the later frames at the top of Update; otherwise each one would queue another reload.
    lose = true;
    if (f) f->setActive(true);
    framework::outcome::showShield();
    Invoke(&LogicLv85::ToLose, 1.0f);
    framework::outcome::vibrateIfAllowed();
    framework::outcome::playWrong();
    return;
  }
  // Undoes any tilt the physics gave the cart since the last frame.
  cart->localEuler = q;
  drive(dt);
  // At x 0 the cart is drive-only at y 200 but may be carried at y 400; at x -20 it may be carried
  // at either height.
  bool driveOnly = p.x > kDriveOnlyRightOf && p.y < kDriveOnlyBelow;
  if (dm) dm->setEnabled(!driveOnly);
  // A cart carried into this zone is still kinematic and would hang in the air, so it is handed
  // back to gravity.
  if (driveOnly) CartUp();
}

// Under physics the buttons set the cart's sideways speed and leave its fall to gravity; a cart without a
// body is moved by hand.
void LogicLv85::drive(float dt) {
  // Both buttons held cancel out to zero.
  float speed = (r ? kSpeed : 0) - (l ? kSpeed : 0);
  if (auto* b = body(); b && b->bodyType() == engine::BodyType::Dynamic) {
    // The body's speed is in world units: 150 / 384 is about 0.39 per second. Passing on the
    // present vertical speed lets a fall continue.
    b->setVelocity({speed / kUiUnitsPerWorldUnit, b->velocity().y});
    return;
  }
  engine::Vec3 p = gameObject()->localPosition();
  p.x += speed * dt;
  gameObject()->setLocalPosition(p);
}

void LogicLv85::hold(bool& button, bool down) {
  if (!win) button = down;
}

void LogicLv85::LD() { hold(l, true); }
void LogicLv85::LU() { hold(l, false); }
void LogicLv85::RD() { hold(r, true); }
void LogicLv85::RU() { hold(r, false); }

void LogicLv85::CartDown() {
  // Where Update has switched the drag off, a touch must not make the cart float.
  if (auto* b = body(); b && dm && dm->enabled()) {
    b->setBodyType(engine::BodyType::Kinematic);
    // Clears the speed left from driving or falling, which a kinematic body would otherwise keep
    // moving with.
    b->setVelocity({0, 0});
  }
}

void LogicLv85::CartUp() {
  // Update calls this on each frame in the drive-only zone, so the type is set only when it
  // differs.
  if (auto* b = body(); b && b->bodyType() != engine::BodyType::Dynamic) b->setBodyType(engine::BodyType::Dynamic);
}

void LogicLv85::ToWin() { framework::outcome::reportWin(); }
void LogicLv85::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv85::describe(engine::ClassBuilder<LogicLv85>& c) {
  c.field("dm", &LogicLv85::dm)
      .required()
      .field("t", &LogicLv85::t)
      .field("f", &LogicLv85::f)
      .method("LD", &LogicLv85::LD)
      .method("LU", &LogicLv85::LU)
      .method("RD", &LogicLv85::RD)
      .method("RU", &LogicLv85::RU)
      .method("CartDown", &LogicLv85::CartDown)
      .method("CartUp", &LogicLv85::CartUp)
      .method("ToWin", &LogicLv85::ToWin)
      .method("ToLose", &LogicLv85::ToLose);
}
NOGGLE_COMPONENT(LogicLv85)

}  // namespace levels
