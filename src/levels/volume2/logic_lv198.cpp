/*
 * Turns shakes of the device into falling items, one at a time, and checks whether the catcher
 * stands under each. Update compares successive acceleration readings and calls drop for a fresh
 * shake. A miss restarts the level, a catch of the first two items moves `i` on, and a catch of
 * the third wins. `act` stays set from the shake until a caught item has landed, so shakes in
 * between drop nothing.
 */
#include "levels/volume2/logic_lv198.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kSettle = 0.25f;  // seconds of stillness between two shakes
constexpr float kCaughtY = -280, kCaughtSeconds = 0.5f;
constexpr float kGroundY = -440, kMissSeconds = 0.7f;
constexpr float kEndAfter = 1.5f;
constexpr float kFalseActAfter = 1;

// The catcher's local x that is under each item (open at both ends).
struct Range {
  float from, to;
};
constexpr Range kUnder[3] = {{-384, -215}, {-33, 100}, {276, 423}};
}  // namespace

void LogicLv198::Start() {
  previousAcc = currentAcc = {};
  dAcc = 0;
  i = 0;
}

engine::GameObject* LogicLv198::item(int k) const {
  const engine::Ref<engine::GameObject>* items[] = {&a1, &a2, &a3};
  return items[k]->get();
}

void LogicLv198::Update(float dt) {
  currentAcc = engine::Input::get().acceleration();
  // The first reading has nothing to be compared with and counts as stillness, or gravity alone
  // could pass for a shake.
  dAcc = haveReading_ ? engine::Vec3::distance(currentAcc, previousAcc) : 0;
  previousAcc = currentAcc;
  haveReading_ = true;
  if (test) {
    test = false;
    // Imitates a shake: just over the limit, and with enough stillness before it to count as
    // fresh.
    dAcc = kShake + 0.1f;
    stillFor_ = kSettle;
  }
  if (dAcc <= kShake) {
    stillFor_ += dt;
    return;
  }
  // One long shake gives many readings over the limit, but only the first follows enough
  // stillness. At 0.02 seconds a frame, 13 still frames (0.26) suffice and 12 (0.24) do not.
  const bool fresh = stillFor_ >= kSettle;
  stillFor_ = 0;
  if (act || !fresh || i > 2) return;
  act = true;
  dAcc = 0;
  drop();
}

void LogicLv198::drop() {
  engine::GameObject* falling = item(i);
  if (!falling || !lz) return;
  // The catcher's place is taken at the moment of the shake, so where it goes during the fall does
  // not matter.
  const float x = lz->localPosition().x;
  // For the first item an x of -300 lies between -384 and -215 and is a catch; -215 itself is a
  // miss.
  const bool caught = x > kUnder[i].from && x < kUnder[i].to;
  outcome::showShield();
  if (!caught) {
    engine::tween::moveLocalY(falling, kGroundY, kMissSeconds);
    outcome::failAndRestart(*this, f.get(), kEndAfter);
    return;
  }
  engine::Ref<engine::GameObject> held(falling);
  // After the third item `act` is left set, so no further shake is taken while the win plays.
  if (i == 2) {
    engine::tween::moveLocalY(falling, kCaughtY, kCaughtSeconds).onComplete([held] {
      if (held) held->setActive(false);
    });
    outcome::succeed(*this, t.get(), kEndAfter);
    return;
  }
  Invoke(&LogicLv198::FalseAct, kFalseActAfter);
  outcome::playRight();
  engine::tween::moveLocalY(falling, kCaughtY, kCaughtSeconds).onComplete([self = engine::Ref<LogicLv198>(this), held] {
    if (!self) return;
    outcome::hideShield();
    if (held) held->setActive(false);
    // Only now may the next shake act. `i` moves on at the landing as well, so the next drop takes
    // the following item and its range.
    self->act = false;
    ++self->i;
  });
}

void LogicLv198::ToWin() { outcome::reportWin(); }
void LogicLv198::ToLose() { outcome::reloadLevel(); }

void LogicLv198::describe(engine::ClassBuilder<LogicLv198>& c) {
  c.field("lz", &LogicLv198::lz).required()
      .field("dm", &LogicLv198::dm)
      .field("a1", &LogicLv198::a1).required()
      .field("a2", &LogicLv198::a2).required()
      .field("a3", &LogicLv198::a3).required()
      .field("t", &LogicLv198::t).required()
      .field("f", &LogicLv198::f).required()
      .field("act", &LogicLv198::act)
      .field("test", &LogicLv198::test)
      .method("testbtn", &LogicLv198::testbtn)
      .method("FalseAct", &LogicLv198::FalseAct)
      .method("ToWin", &LogicLv198::ToWin)
      .method("ToLose", &LogicLv198::ToLose);
}
NOGGLE_COMPONENT(LogicLv198)

}  // namespace levels
