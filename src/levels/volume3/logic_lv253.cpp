/*
 * Keeps two independent counts: landings, which lead to the win, and finished presses, which
 * change the looks and reveal `zs`. A press goes from btn through a timed call to endFlash, and
 * `isAct` refuses further presses until that call has run.
 */
#include "levels/volume3/logic_lv253.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv253::onDrop() {
  ++i;
  if (i == 1) {
    if (dm1) dm1->setEnabled(false);
    if (dm2) dm2->setEnabled(false);
    return;
  }
  // Landings after the second are ignored, so success is reported once.
  if (i != 2) return;
  if (zs) zs->setActive(false);
  if (t1) t1->setActive(false);
  if (t2) t2->setActive(true);
  outcome::succeed(*this, t.get());
}

void LogicLv253::showCz(bool shown) {
  // The picture is hidden by alpha 0 and its object stays active; its colour is overwritten with
  // white both ways.
  if (cz) cz->color = {1, 1, 1, shown ? 1.0f : 0.0f};
  if (cz2) cz2->setActive(!shown);
}

void LogicLv253::btn() {
  if (isAct) return;
  isAct = true;
  showCz(false);
  Invoke(&LogicLv253::endFlash, kFlashSeconds);
}

void LogicLv253::showLook() {
  for (size_t k = 0; k < looks.size(); ++k)
    if (looks[k]) looks[k]->setActive(static_cast<int>(k) == i2);
}

void LogicLv253::endFlash() {
  showCz(true);
  // Raised before showLook, so the first finished press shows looks[1].
  ++i2;
  showLook();
  // At the third press `i2` is 3, this branch is skipped and `isAct` stays true, which is what
  // keeps the button dead.
  if (i2 < kPressesToReveal) {
    isAct = false;
    return;
  }
  if (zs) zs->setActive(true);
  if (dm1) dm1->gameObject()->setActive(false);
}

void LogicLv253::ToWin() { outcome::reportWin(); }

void LogicLv253::describe(engine::ClassBuilder<LogicLv253>& c) {
  c.field("dm1", &LogicLv253::dm1).required()
      .field("dm2", &LogicLv253::dm2).required()
      .field("zs", &LogicLv253::zs).required()
      .field("t1", &LogicLv253::t1).required()
      .field("t2", &LogicLv253::t2).required()
      .field("cz", &LogicLv253::cz).required()
      .field("cz2", &LogicLv253::cz2).required()
      .field("t", &LogicLv253::t)
      .field("looks", &LogicLv253::looks)
      .method("btn", &LogicLv253::btn)
      .method("ToWin", &LogicLv253::ToWin);
}
NOGGLE_COMPONENT(LogicLv253)

}  // namespace levels
