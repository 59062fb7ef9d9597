/*
 * Each button flips its flag and sets its object from the flag, not from what is on screen, so the
 * flags must start out matching the scene: an object already visible while its flag is false would
 * stay visible on the first press.
 */
#include "levels/volume3/logic_lv261.h"

#include "engine/object.h"

namespace levels {

void LogicLv261::btnPh() {
  isPh = !isPh;
  if (phone) phone->setActive(isPh);
}

void LogicLv261::btnYkq() {
  isYkq = !isYkq;
  if (ykq) ykq->setActive(isYkq);
}

void LogicLv261::btnTv() {
  isTv = !isTv;
  if (tv) tv->setActive(isTv);
  if (ykq) ykq->setActive(false);
}

void LogicLv261::describe(engine::ClassBuilder<LogicLv261>& c) {
  c.field("tv", &LogicLv261::tv).required()
      .field("ykq", &LogicLv261::ykq).required()
      .field("phone", &LogicLv261::phone).required()
      .method("btnPh", &LogicLv261::btnPh)
      .method("btnYkq", &LogicLv261::btnYkq)
      .method("btnTv", &LogicLv261::btnTv);
}
NOGGLE_COMPONENT(LogicLv261)

}  // namespace levels
