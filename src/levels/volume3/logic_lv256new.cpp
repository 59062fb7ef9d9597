/*
 * Both handlers only switch visibility one way: nothing here keeps state or reports an outcome, so
 * a repeated landing or press just sets the same objects to the same state again.
 */
#include "levels/volume3/logic_lv256new.h"

#include "engine/object.h"

namespace levels {

namespace {
// An unset reference is skipped, so the remaining objects still switch.
void lv256SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}
}  // namespace

void LogicLv256new::onDrop() {
  lv256SetActive(key, false);
  lv256SetActive(d1, false);
  lv256SetActive(d2, true);
}

void LogicLv256new::btn() {
  lv256SetActive(tz1, false);
  lv256SetActive(tz2, true);
}

void LogicLv256new::describe(engine::ClassBuilder<LogicLv256new>& c) {
  c.field("tz1", &LogicLv256new::tz1).required()
      .field("tz2", &LogicLv256new::tz2).required()
      .field("d1", &LogicLv256new::d1).required()
      .field("d2", &LogicLv256new::d2).required()
      .field("key", &LogicLv256new::key).required()
      .method("btn", &LogicLv256new::btn);
}
NOGGLE_COMPONENT(LogicLv256new)

}  // namespace levels
