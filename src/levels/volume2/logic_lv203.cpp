#include "levels/volume2/logic_lv203.h"

#include "engine/object.h"
#include "engine/tween.h"

namespace levels {

namespace {
constexpr float kLv203LidSeconds = 0.3f;
// A dazzled eye stays shut a moment before it opens: long enough for a finger to cross a phone screen.
constexpr float kLv203ShutSeconds = 0.6f;
}  // namespace

void LogicLv203::btn() {
  if (b) return;
  b = true;
  if (t) t->setActive(true);
  engine::Ref<LogicLv203> me(this);
  engine::tween::fadeTo(i->gameObject(), 1, kLv203LidSeconds).onComplete([me] {
    if (me) me->lidShut();
  });
}

void LogicLv203::lidShut() {
  if (eye) eye->setActive(false);
  Invoke(&LogicLv203::lidLift, kLv203ShutSeconds);
}

void LogicLv203::lidLift() {
  engine::Ref<LogicLv203> me(this);
  engine::tween::fadeTo(i->gameObject(), 0, kLv203LidSeconds).onComplete([me] {
    if (me) me->lidOpen();
  });
}

void LogicLv203::lidOpen() {
  if (eye) eye->setActive(true);
  b = false;
}

void LogicLv203::describe(engine::ClassBuilder<LogicLv203>& c) {
  c.field("t", &LogicLv203::t).required()
      .field("i", &LogicLv203::i).required()
      .field("eye", &LogicLv203::eye)
      .required()
      .method("btn", &LogicLv203::btn);
}
NOGGLE_COMPONENT(LogicLv203)

}  // namespace levels
