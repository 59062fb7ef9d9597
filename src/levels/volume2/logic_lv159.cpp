#include "levels/volume2/logic_lv159.h"

#include "framework/outcome.h"
#include "levels/volume2/logic_lv159_card.h"

namespace levels {

engine::CallbackList LogicLv159::Do;

void LogicLv159::Update(float dt) {
  if (end_ || LogicLv159Card::cantClick) return;
  swipe_.update(dt);
  if (swipe_.pressSeconds() < kSweepSeconds && swipe_.travel() > kSweep) sweep();
}

void LogicLv159::sweep() {
  end_ = true;
  LogicLv159Card::cantClick = true;
  Do();
  framework::outcome::succeed(*this, tru.get(), 1.0f);
}

void LogicLv159::testBtn() {
  if (!end_) sweep();
}

void LogicLv159::ToWin() { framework::outcome::reportWin(); }

void LogicLv159::describe(engine::ClassBuilder<LogicLv159>& c) {
  c.field("tru", &LogicLv159::tru).required()
      .method("testBtn", &LogicLv159::testBtn).method("ToWin", &LogicLv159::ToWin);
}
NOGGLE_COMPONENT(LogicLv159)

}  // namespace levels
