/*
 * One component serves several levels: a sideways drag pans the scene, a double tap starts a walk
 * that ends in success, and reports from drag pieces settle whether the water meets a cup. Those
 * reports share pass, isCupIn and isWaterIn, and the result is decided in cfd or water, whichever
 * completes the picture. Once end_ is set, panning, taps and piece reports are ignored.
 */
#include "levels/volume1/logic_lv108.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv108UnitsPerPixel = 0.005f;  // world units the scene moves per pixel of finger
constexpr float kLv108LeftEnd = 0;             // local x with the scene's left end on screen
constexpr float kLv108RightEnd = -870;         // local x with its right end on screen
constexpr float kLv108DoubleTapWindow = 0.25f;
constexpr float kWalkToX = 1000;
constexpr float kLv108WalkSeconds = 3;
}  // namespace

void LogicLv108::Update(float) {
  if (end_ || !ha) return;
  if (isLv134 && pieceMoving) return;
  std::optional<engine::Vec2> step = finger_.move();
  if (step && (step->x != 0 || step->y != 0)) pan(step->x);
}

// The ends are tested before the move, so one frame may carry the scene a little past them.
void LogicLv108::pan(float dx) {
  float x = ha->localPosition().x;
  // A drag is refused only in the direction that leads further out: at -870 leftward drags do
  // nothing, while rightward ones still bring the scene back.
  if (!((dx > 0 && x < kLv108LeftEnd) || (dx < 0 && x > kLv108RightEnd))) return;
  engine::Vec3 at = ha->worldPosition();
  ha->setWorldPosition({at.x + dx * kLv108UnitsPerPixel, at.y, at.z});
}

void LogicLv108::ChaTou() {
  if (ct1) ct1->setActive(false);
  if (ct2) ct2->setActive(true);
  if (lingjian) lingjian->setActive(true);
}

// The first tap opens a window of 0.25 seconds and a second tap inside it wakes the sleeper; a
// later one finds b283 cleared and counts as a first tap again.
void LogicLv108::btn283() {
  if (end_) return;
  if (!b283) {
    b283 = true;
    Invoke(&LogicLv108::CloseWindow283, kLv108DoubleTapWindow);
    return;
  }
  CancelInvoke(&LogicLv108::CloseWindow283);
  b283 = false;
  // Besides blocking more taps, this keeps Update from panning ha while the walk tween moves it.
  end_ = true;
  if (sleep283) sleep283->setActive(false);
  if (awake283) awake283->setActive(true);
  outcome::showShield();
  engine::Ref<LogicLv108> me(this);
  auto arrived = [me] {
    if (me) outcome::succeed(*me, me->t.get());
  };
  if (!ha) return arrived();
  engine::tween::moveLocalX(ha.get(), kWalkToX, kLv108WalkSeconds).ease(engine::Ease::Linear).onComplete(arrived);
}

void LogicLv108::CloseWindow283() { b283 = false; }

// No outcome is tested here: if the third piece and the water both came before the cup, the level
// has already failed.
void LogicLv108::cfb() {
  if (end_) return;
  ++pass;
  if (cup1) cup1->setActive(false);
  isCupIn = true;
}

void LogicLv108::cfd() {
  if (end_) return;
  // The count is read before it is raised, so placed tells how many pieces came earlier. With the
  // water poured and pass starting at 0, a 0 means no cup and fails, while a 1 means the cup is
  // there and gets filled.
  int placed = pass++;
  if (!isWaterIn) return;
  if (placed == 0) fail134();
  else if (placed == 1) fill134();
}

void LogicLv108::water() {
  if (end_) return;
  isWaterIn = true;
  // With only the cup in, pass is 1 and isCupIn is set, so neither branch runs and the result
  // waits for cfd.
  if (isCupIn && pass == 2) fill134();
  else if (!isCupIn && pass == 1) fail134();
}

// The water runs with no cup under it: it splashes, and the level starts over.
void LogicLv108::fail134() {
  end_ = true;
  if (shuiLiu) shuiLiu->setActive(true);
  outcome::failAndRestart(*this, fLv134.get());
}

void LogicLv108::fill134() {
  end_ = true;
  if (shuiLiu) shuiLiu->setActive(true);
  if (cup1) cup1->setActive(false);
  if (cup2) cup2->setActive(true);
  outcome::succeed(*this, t.get());
}

void LogicLv108::ToWin() { outcome::reportWin(); }
void LogicLv108::ToLose() { outcome::reloadLevel(); }

void LogicLv108::describe(engine::ClassBuilder<LogicLv108>& c) {
  c.field("ha", &LogicLv108::ha)
      .required()
      .field("ct1", &LogicLv108::ct1)
      .field("ct2", &LogicLv108::ct2)
      .field("lingjian", &LogicLv108::lingjian)
      .field("isLv134", &LogicLv108::isLv134)
      .field("pass", &LogicLv108::pass)
      .field("cup1", &LogicLv108::cup1).requiredWhen(&LogicLv108::isLv134)
      .field("cup2", &LogicLv108::cup2).requiredWhen(&LogicLv108::isLv134)
      .field("shuiLiu", &LogicLv108::shuiLiu).requiredWhen(&LogicLv108::isLv134)
      .field("fLv134", &LogicLv108::fLv134).requiredWhen(&LogicLv108::isLv134)
      .field("t", &LogicLv108::t)
      .field("sleep283", &LogicLv108::sleep283)
      .field("awake283", &LogicLv108::awake283)
      .check([](const LogicLv108& l, engine::SelfCheck& out) {
        if (l.isLv134) out.needs("t", l.t, "isLv134 is on");
        // Setting either sleeper object marks a level with a sleeper, which then needs both of
        // them and a success mark.
        if (l.sleep283 || l.awake283) {
          out.needs("sleep283", l.sleep283, "the sleeper wakes");
          out.needs("awake283", l.awake283, "the sleeper wakes");
          out.needs("t", l.t, "the sleeper's walk wins");
        }
      })
      .method("ChaTou", &LogicLv108::ChaTou)
      .method("btn283", &LogicLv108::btn283)
      .method("CloseWindow283", &LogicLv108::CloseWindow283)
      .method("cfb", &LogicLv108::cfb)
      .method("cfd", &LogicLv108::cfd)
      .method("water", &LogicLv108::water)
      .method("ToWin", &LogicLv108::ToWin)
      .method("ToLose", &LogicLv108::ToLose);
}
NOGGLE_COMPONENT(LogicLv108)

}  // namespace levels
