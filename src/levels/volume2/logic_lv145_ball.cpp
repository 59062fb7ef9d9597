#include "levels/volume2/logic_lv145_ball.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object.h"
#include "engine/platform.h"
#include "engine/tween.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kBeginAfter = 1;
constexpr int kMaxMoves = 99999;
constexpr float kMinX = -450, kMaxX = 450, kMinY = -500, kMaxY = 500;
constexpr float kMinLeg = 700;      // a new target is at least this far away
constexpr float kUnitsPerSecond = 1200;
constexpr float kSurvive = 15;
constexpr float kHitDistance = 130;
constexpr float kLv145BallBoomFrameSeconds = 0.1f;
constexpr int kHomingFrom = 3;  // the first full-speed leg
constexpr float kShortestLeg = 0.05f;  // a ball already on the plane still takes a moment before it looks again

// The first leg is slow, the next two a little faster, every later one at full speed.
float slowness(int move) { return move == 0 ? 15.0f : move < 3 ? 3.0f : 1.0f; }
}  // namespace

void LogicLv145ball::Awake() {
  b = false;
  end = false;
}

void LogicLv145ball::Start() {
  Invoke(&LogicLv145ball::begin, kBeginAfter);
  if (!isMainBall) return;
  joined_ = framework::DragMoveBase::EndDrogToDo.add([self = engine::Ref<LogicLv145ball>(this)] {
    if (self) self->EndMove();
  });
}

void LogicLv145ball::OnDisable() {
  if (joined_) framework::DragMoveBase::EndDrogToDo.remove(joined_);
  joined_ = 0;
}

void LogicLv145ball::begin() {
  start = true;
  StartCoroutine(fly());
}

// Random points at least kMinLeg away; once the balls are at full speed they make for the plane itself while it
// is out in the open, so no corner of the sky is safe and only the shelter is.
engine::Vec3 LogicLv145ball::nextTarget(int move, engine::Vec3 from) {
  if (move >= kHomingFrom && !b && plane) {
    engine::Vec3 at = plane->localPosition();
    x = at.x;
    y = at.y;
    return {x, y, 0};
  }
  engine::Vec3 to;
  do {
    x = engine::platform::randomRange(kMinX, kMaxX);
    y = engine::platform::randomRange(kMinY, kMaxY);
    to = {x, y, 0};
  } while (engine::Vec3::distance(from, to) < kMinLeg);
  return to;
}

engine::Task LogicLv145ball::fly() {
  engine::GameObject* self = gameObject();
  for (int move = 0; move < kMaxMoves; ++move) {
    engine::Vec3 from = self->localPosition();
    engine::Vec3 to = nextTarget(move, from);
    float seconds = std::max(engine::Vec3::distance(from, to) / kUnitsPerSecond * slowness(move), kShortestLeg);
    engine::tween::moveLocal(self, to, seconds);
    co_await engine::wait(seconds);
  }
}

void LogicLv145ball::Update(float dt) {
  if (!start || end) return;
  if (isMainBall) tick(dt);
  if (!end) checkHit();
}

void LogicLv145ball::tick(float dt) {
  time += dt;
  if (time > kSurvive) {
    if (num) num->text = "15";
    end = true;
    outcome::succeed(*this, t.get());
    return;
  }
  if (num && time > 0) num->text = std::to_string(static_cast<int>(std::ceil(time)) - 1);
}

void LogicLv145ball::checkHit() {
  if (b || !plane) return;
  if (engine::Vec3::distance(plane->localPosition(), gameObject()->localPosition()) >= kHitDistance) return;
  end = true;
  if (auto* image = plane->getComponent<engine::Image>()) image->setEnabled(false);
  if (auto* drag = plane->getComponent<framework::DragMoveBase>()) drag->setEnabled(false);
  StartCoroutine(explode());
  outcome::failAndRestart(*this, nullptr);
}

engine::Task LogicLv145ball::explode() {
  if (!boom) co_return;
  boom->gameObject()->setActive(true);
  for (const engine::SpriteRef& frame : booms) {
    boom->setSprite(frame);
    co_await engine::wait(kLv145BallBoomFrameSeconds);
  }
  boom->gameObject()->setActive(false);
}

void LogicLv145ball::EndMove() {
  if (fhz) fhz->setActive(true);
  if (text) text->setActive(false);
  b = true;
}

void LogicLv145ball::ToWin() { outcome::reportWin(); }
void LogicLv145ball::ToLose() { outcome::reloadLevel(); }

void LogicLv145ball::describe(engine::ClassBuilder<LogicLv145ball>& c) {
  c.field("plane", &LogicLv145ball::plane).required()
      .field("isMainBall", &LogicLv145ball::isMainBall)
      .field("fhz", &LogicLv145ball::fhz).requiredWhen(&LogicLv145ball::isMainBall)
      .field("text", &LogicLv145ball::text)
      .field("num", &LogicLv145ball::num).requiredWhen(&LogicLv145ball::isMainBall)
      .field("t", &LogicLv145ball::t).requiredWhen(&LogicLv145ball::isMainBall)
      .field("booms", &LogicLv145ball::booms).required()
      .field("boom", &LogicLv145ball::boom).required()
      .method("begin", &LogicLv145ball::begin)
      .method("EndMove", &LogicLv145ball::EndMove)
      .method("ToWin", &LogicLv145ball::ToWin)
      .method("ToLose", &LogicLv145ball::ToLose);
}
NOGGLE_COMPONENT(LogicLv145ball)

}  // namespace levels
