/*
 * Judges where a dragged cover is dropped and whether a car may leave. release measures the
 * distance to sun and then glides the cover back, switches the two mode 290 objects or starts
 * uncover. The flag b links cover and car: uncover sets it after the last fade, reacts and release
 * then refuse further drags, and CarBtn reads it to choose between winning and failing.
 */
#include "levels/volume2/logic_lv164_drag.h"

#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;
namespace tween = engine::tween;

namespace {
constexpr float kFade = 0.5f;
}

void LogicLv164Drag::release() {
  if (b) return;
  isDrag = false;
  outcome::showShield();
  scheduleEnableButton();
  // Without a sun the distance comes out as 0, so the cover glides back.
  engine::Vec3 at = gameObject()->localPosition(), from = sun ? sun->localPosition() : at;
  float dx = at.x - from.x, dy = at.y - from.y;
  // Compares squares and ignores z. An offset of (90, 120) gives 8100 + 14400 = 22500, exactly 150
  // squared, and still glides back.
  if (dx * dx + dy * dy <= kClear * kClear) {
    glideBack(0.5f).onComplete([] { outcome::hideShield(); });
    return;
  }
  // b stays false in this mode, which keeps reacts true and the cover movable.
  if (isLv290) {
    outcome::hideShield();
    if (t290) t290->setActive(true);
    if (f290) f290->setActive(false);
    return;
  }
  uncover();
}

// i1 fades out while i2 fades in, then i2 fades out while i3 fades in. Each step takes 0.5 s, so b
// turns true after about 1 s, and the shield raised by release stays up until then. The callbacks
// check self because the component may be gone when a fade ends.
void LogicLv164Drag::uncover() {
  outcome::playRight();
  if (i1) tween::fadeTo(i1->gameObject(), 0, kFade);
  if (!i2) return;
  tween::fadeTo(i2->gameObject(), 1, kFade).onComplete([self = engine::Ref<LogicLv164Drag>(this)] {
    if (!self) return;
    if (self->i2) tween::fadeTo(self->i2->gameObject(), 0, kFade);
    engine::GameObject* last = self->i3 ? self->i3->gameObject() : nullptr;
    auto done = [self] {
      if (!self) return;
      outcome::hideShield();
      self->b = true;
    };
    if (last) tween::fadeTo(last, 1, kFade).onComplete(done);
    else done();
  });
}

void LogicLv164Drag::CarBtn() {
  if (decided_ || !car) return;
  // Set before the car moves, so a second press cannot start another drive or a second outcome.
  decided_ = true;
  outcome::showShield();
  float x = car->localPosition().x;
  if (b) {
    // 700 units in 1.4 s and the failing 200 units in 0.4 s have the same average speed, 500 units
    // a second.
    tween::moveLocalX(car.get(), x + 700, 1.4f).onComplete([self = engine::Ref<LogicLv164Drag>(this)] {
      if (self) outcome::succeed(*self, nullptr, 0.3f);
    });
    return;
  }
  tween::moveLocalX(car.get(), x + 200, 0.4f).onComplete([self = engine::Ref<LogicLv164Drag>(this)] {
    if (self) outcome::failAndRestart(*self, self->f.get(), 0.5f);
  });
}

void LogicLv164Drag::ToWin() { outcome::reportWin(); }
void LogicLv164Drag::ToLose() { outcome::reloadLevel(); }

void LogicLv164Drag::describe(engine::ClassBuilder<LogicLv164Drag>& c) {
  describeLevelDrag(c);
  c.field("sun", &LogicLv164Drag::sun).required()
      .field("i1", &LogicLv164Drag::i1)
      .field("i2", &LogicLv164Drag::i2)
      .field("i3", &LogicLv164Drag::i3)
      .field("car", &LogicLv164Drag::car)
      .field("f", &LogicLv164Drag::f)
      .field("isLv290", &LogicLv164Drag::isLv290)
      .field("t290", &LogicLv164Drag::t290).requiredWhen(&LogicLv164Drag::isLv290)
      .field("f290", &LogicLv164Drag::f290).requiredWhen(&LogicLv164Drag::isLv290)
      .method("CarBtn", &LogicLv164Drag::CarBtn)
      .method("ToWin", &LogicLv164Drag::ToWin)
      .method("ToLose", &LogicLv164Drag::ToLose)
      .check([](const LogicLv164Drag& d, engine::SelfCheck& out) {
        if (d.isLv290) return;
        out.needs("i1", d.i1, "the uncovering fades it out");
        out.needs("i2", d.i2, "the uncovering fades it in and out");
        out.needs("i3", d.i3, "the uncovering ends on it");
        out.needs("car", d.car, "the car button drives it");
        out.needs("f", d.f, "the car can leave too early");
      });
}
NOGGLE_COMPONENT(LogicLv164Drag)

}  // namespace levels
