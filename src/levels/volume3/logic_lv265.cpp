/*
 * The stage `i` only moves forward: Update takes it from 0 to 2 by watching the sun and then the
 * moon sink, `btn` takes it to 3, and `rained` shows the last picture and ends the level. Each
 * step checks the stage it starts from, so it runs once.
 */
#include "levels/volume3/logic_lv265.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
void lv265Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}
}  // namespace

void LogicLv265::Update(float) {
  // The line itself does not count: -280 is still up, -281 has set. The moon's height is not
  // looked at until the sun is down.
  if (i == 0 && sun && sun->localPosition().y < kSetBelowY) {
    i = 1;
    lv265Show(sun, false);
    lv265Show(moon, true);
    lv265Show(night, true);
    lv265Show(f1, false);
    lv265Show(f2, true);
  } else if (i == 1 && moon && moon->localPosition().y < kSetBelowY) {
    i = 2;
    lv265Show(moon, false);
    lv265Show(night, false);
    lv265Show(cloud, true);
  }
}

void LogicLv265::btn() {
  // Taps before the cloud is out, or during the rain, do nothing.
  if (i != 2) return;
  i = 3;
  if (cloud)
    if (auto* img = cloud->getComponent<engine::Image>()) img->raycastTarget = false;
  // With no rain picture there is no fade whose end could finish the level, so the last stage
  // follows at once.
  if (!rain) {
    rained();
    return;
  }
  engine::Ref<LogicLv265> me(this);
  engine::tween::fadeTo(rain->gameObject(), 1, kRainSeconds).onComplete([me] {
    // The component may be gone by the time the fade ends, hence the check.
    if (me) me->rained();
  });
}

void LogicLv265::rained() {
  lv265Show(f2, false);
  lv265Show(f3, true);
  outcome::succeed(*this, t.get());
}

void LogicLv265::ToWin() { outcome::reportWin(); }

void LogicLv265::describe(engine::ClassBuilder<LogicLv265>& c) {
  c.field("sun", &LogicLv265::sun).required()
      .field("moon", &LogicLv265::moon).required()
      .field("night", &LogicLv265::night)
      .field("cloud", &LogicLv265::cloud).required()
      .field("f1", &LogicLv265::f1)
      .field("f2", &LogicLv265::f2)
      .field("f3", &LogicLv265::f3)
      .field("rain", &LogicLv265::rain).required()
      .field("t", &LogicLv265::t)
      .method("btn", &LogicLv265::btn)
      .method("ToWin", &LogicLv265::ToWin);
}
NOGGLE_COMPONENT(LogicLv265)

}  // namespace levels
