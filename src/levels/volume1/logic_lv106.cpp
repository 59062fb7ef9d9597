#include "levels/volume1/logic_lv106.h"

#include <cmath>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr int kSwipeOpensAt = 13;   // drops before the swipe of level 291 counts
constexpr int kWinningDrop = 25;
constexpr float kLv106SwipeLength = 1;   // pixels of sideways travel that make the swipe of level 291
constexpr float kLv106TurnSeconds = 0.18f;
constexpr float kEdgeOnScale = 0.05f;  // how thin the picture looks edge-on as it turns
}  // namespace

void LogicLv106::Start() {
  if (img) restScale_ = img->gameObject()->localScale;
}

void LogicLv106::Update(float) {
  auto& in = engine::Input::get();
  if (in.touchCount() != 1) {
    b = false;
    fl291 = 0;
    return;
  }
  if (b || (isLv291 && (!over1 || over2))) return;
  std::optional<engine::Vec2> step = finger_.move();
  if (!step) return;
  float length = std::hypot(step->x, step->y);
  if (length > 0 && std::fabs(step->x) > std::fabs(step->y)) sidewaysMove(step->x, length);
}

void LogicLv106::sidewaysMove(float dx, float length) {
  if (isLv291) return switch291(length);
  if (isLv304) step304(dx);
  else turnOver();
  b = true;
}

void LogicLv106::turnOver() {
  bool backComesUp = !fan;
  fan = !fan;
  if (img) img->setSprite(backComesUp ? f : z);
  showTurn();
}

void LogicLv106::step304(float dx) {
  int count = static_cast<int>(s304.size());
  if (count == 0) return;
  index304 = ((index304 + (dx > 0 ? -1 : 1)) % count + count) % count;
  if (img) img->setSprite(s304[static_cast<size_t>(index304)]);
  showTurn();
}

// The two states switch once, on the first sideways travel longer than a pixel: a slow start that creeps a
// pixel at a time still ends in the switch.
void LogicLv106::switch291(float length) {
  fl291 += length;
  if (fl291 <= kLv106SwipeLength) return;
  over2 = true;
  bool firstState = !fan;
  fan = !fan;
  if (f291) f291->setActive(firstState);
  if (z291) z291->setActive(!firstState);
  b = true;
}

// The new side opens out from edge-on, so the turn reads as a card turned over rather than a cut.
void LogicLv106::showTurn() {
  if (!flipSound.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(flipSound);
  if (!img) return;
  engine::GameObject* picture = img->gameObject();
  engine::tween::killAll(picture);
  picture->localScale = {restScale_.x * kEdgeOnScale, restScale_.y, restScale_.z};
  engine::tween::scaleTo(picture, restScale_, kLv106TurnSeconds);
}

void LogicLv106::endMove() {
  if (!isLv291 || i291 >= kWinningDrop) return;
  ++i291;
  if (i291 == kSwipeOpensAt) over1 = true;
  if (i291 == kWinningDrop) framework::outcome::succeed(*this, t291.get());
}

void LogicLv106::ToWin() { framework::outcome::reportWin(); }

void LogicLv106::describe(engine::ClassBuilder<LogicLv106>& c) {
  c.field("img", &LogicLv106::img)
      .field("z", &LogicLv106::z)
      .field("f", &LogicLv106::f)
      .field("isLv304", &LogicLv106::isLv304)
      .field("s304", &LogicLv106::s304).requiredWhen(&LogicLv106::isLv304)
      .field("isLv291", &LogicLv106::isLv291)
      .field("z291", &LogicLv106::z291).requiredWhen(&LogicLv106::isLv291)
      .field("f291", &LogicLv106::f291).requiredWhen(&LogicLv106::isLv291)
      .field("t291", &LogicLv106::t291).requiredWhen(&LogicLv106::isLv291)
      .field("flipSound", &LogicLv106::flipSound)
      .check([](const LogicLv106& l, engine::SelfCheck& out) {
        if (l.isLv291) return;
        out.needs("img", l.img, "the swipe turns a picture");
        if (l.isLv304) {
          if (l.s304.size() != 4) out.report("s304", "needs the four pictures in order");
          return;
        }
        out.needs("z", l.z, "the picture has a front");
        out.needs("f", l.f, "the picture has a back");
      })
      .method("endMove", &LogicLv106::endMove)
      .method("ToWin", &LogicLv106::ToWin);
}
NOGGLE_COMPONENT(LogicLv106)

}  // namespace levels
