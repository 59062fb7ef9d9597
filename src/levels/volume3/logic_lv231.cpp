#include "levels/volume3/logic_lv231.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv231::onDrop() {
  if (gliding_ || !n || !endp) return;
  gliding_ = true;
  outcome::showShield();  // the level is as good as won: a tap on the way in must not count as a wrong move
  engine::Ref<LogicLv231> me(this);
  engine::tween::moveWorld(n.get(), endp->worldPosition(), kGlideSeconds).onComplete([me] {
    if (me) me->arrived();
  });
}

void LogicLv231::arrived() { outcome::succeed(*this, t.get()); }

void LogicLv231::ToWin() { outcome::reportWin(); }

void LogicLv231::describe(engine::ClassBuilder<LogicLv231>& c) {
  c.field("n", &LogicLv231::n).required()
      .field("endp", &LogicLv231::endp).required()
      .field("t", &LogicLv231::t)
      .method("ToWin", &LogicLv231::ToWin);
}
NOGGLE_COMPONENT(LogicLv231)

}  // namespace levels
