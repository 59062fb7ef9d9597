/*
 * Scrolls `all` sideways while this object moves up and down, and lets the first of two events
 * decide: the scroll's end wins, a trigger entry loses. `decided` makes the later event do
 * nothing. Jumping and falling share `tw2`, the flip uses `tw3` and stops `tw2` first, so one
 * tween at a time drives the height. A flip is final: `end` refuses jumps and further flips.
 */
#include "levels/volume3/logic_lv256.h"

#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "framework/device_pose.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv256::Start() {
  engine::Ref<LogicLv256> self(this);
  if (auto* area = gameObject()->getComponent<engine::Collider2D>())
    area->onTriggerEnter.push_back([self](engine::GameObject*) {
      if (self) self->hitObstacle();
    });
  if (!all) return;
  tw = engine::tween::moveLocalX(all.get(), kScrollToX, kScrollSeconds).ease(engine::Ease::Linear).onComplete([self] {
    if (!self || self->decided) return;
    self->decided = true;
    outcome::succeed(*self, self->t.get());
  });
}

void LogicLv256::Jump() {
  constexpr float lv256RiseSeconds = 1;
  // `j` stays set from take-off to landing, 1 + 0.1 + 1 = 2.1 s, so there is no second jump in the
  // air.
  if (end || j || decided) return;
  j = true;
  engine::Ref<LogicLv256> self(this);
  tw2 = engine::tween::moveLocalY(gameObject(), kJumpTopY, lv256RiseSeconds).onComplete([self] {
    if (self) self->fall();
  });
}

void LogicLv256::fall() {
  constexpr float lv256HangSeconds = 0.1f;
  constexpr float lv256FallSeconds = 1;
  engine::Ref<LogicLv256> self(this);
  // Stored in `tw2` again, so a flip or a hit can stop the fall just as it stops the rise.
  tw2 = engine::tween::moveLocalY(gameObject(), kFloorY, lv256FallSeconds).delay(lv256HangSeconds).onComplete([self] {
    if (self) self->j = false;
  });
}

void LogicLv256::Update(float) {
  if (!end && !decided && framework::phoneUpsideDown()) flip();
}

void LogicLv256::flip() {
  constexpr float lv256FlipSeconds = 0.5f;
  // Must come before the new tween: a rise left running would pull against it and, on finishing,
  // call fall and bring the runner back down.
  tw2.kill();
  j = false;
  end = true;
  engine::Ref<LogicLv256> self(this);
  tw3 = engine::tween::moveLocalY(gameObject(), kCeilingY, lv256FlipSeconds).ease(engine::Ease::Linear).onComplete([self] {
    // The runner is turned over in one step, after it has reached the ceiling.
    if (self) self->gameObject()->localEuler = {0, 0, -180};
  });
}

void LogicLv256::hitObstacle() {
  if (decided) return;
  decided = true;
  // Stopping the scroll and both vertical tweens freezes the scene where the hit happened.
  tw.kill();
  tw2.kill();
  tw3.kill();
  outcome::failAndRestart(*this, f.get());
}

void LogicLv256::ToWin() { outcome::reportWin(); }
void LogicLv256::ToLose() { outcome::reloadLevel(); }

void LogicLv256::describe(engine::ClassBuilder<LogicLv256>& c) {
  c.field("all", &LogicLv256::all).required()
      .field("t", &LogicLv256::t).required()
      .field("f", &LogicLv256::f).required()
      .check([](const LogicLv256& l, engine::SelfCheck& out) {
        // Start looks up the same collider and simply skips the listener when there is none, so a
        // missing one shows up only here.
        auto* area = l.gameObject() ? l.gameObject()->getComponent<engine::Collider2D>() : nullptr;
        if (!area || !area->isTrigger) out.report("", "the runner needs a trigger collider that obstacles can enter");
      })
      .method("Jump", &LogicLv256::Jump)
      .method("ToWin", &LogicLv256::ToWin)
      .method("ToLose", &LogicLv256::ToLose);
}
NOGGLE_COMPONENT(LogicLv256)

}  // namespace levels
