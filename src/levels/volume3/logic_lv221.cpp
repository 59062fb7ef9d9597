#include "levels/volume3/logic_lv221.h"

#include "engine/object.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

void LogicLv221::Update(float) {
  constexpr float lv221Low = 60;
  if (end || !sun || sun->localPosition().y >= lv221Low) return;
  end = true;
  if (dm) dm->setEnabled(false);
  framework::outcome::succeed(*this, t.get(), 1.0f);
}

void LogicLv221::ToWin() { framework::outcome::reportWin(); }

void LogicLv221::describe(engine::ClassBuilder<LogicLv221>& c) {
  c.field("dm", &LogicLv221::dm).required()
      .field("sun", &LogicLv221::sun).required()
      .field("t", &LogicLv221::t).required()
      .method("ToWin", &LogicLv221::ToWin);
}
NOGGLE_COMPONENT(LogicLv221)

}  // namespace levels
