/*
 * Toggle buttons keep a shared score in two static counters, which the check then reads. Each
 * toggle adds its worth on switching on and takes the same amount back on switching off, so the
 * counters match the toggles that are on as long as all start off with the counters at zero.
 */
#include "levels/volume1/logic_lv112.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

int LogicLv112::falseBtnNum = 0;
int LogicLv112::trueBtnNum = 0;

void LogicLv112::Start() {
  // Static counters outlive a reload of the level, so without this reset a new try would begin
  // with the old score.
  falseBtnNum = 0;
  trueBtnNum = 0;
  i = engine::Ref<engine::Image>(gameObject()->getComponent<engine::Image>());
  auto* button = gameObject()->getComponent<engine::Button>();
  if (!button) return;
  engine::Ref<LogicLv112> self(this);
  button->clickListeners.push_back([self] {
    if (!self) return;
    if (self->isT) self->tBtn();
    else self->fBtn();
  });
}

void LogicLv112::flip(int& count, int worth) {
  if (i) i->setSprite(b ? f : t);
  count += b ? -worth : worth;
  b = !b;
}

void LogicLv112::fBtn() { flip(falseBtnNum, 1); }

void LogicLv112::tBtn() { flip(trueBtnNum, isT1 ? 2 : 1); }

void LogicLv112::CheckEnd() {
  // Three toggles of worth 1 reach the 3, and so does one of worth 2 with one of worth 1.
  if (falseBtnNum == 0 && trueBtnNum == 3) outcome::succeed(*this, tru.get());
  else outcome::failAndRestart(*this, fal.get());
}

void LogicLv112::ToWin() { outcome::reportWin(); }

void LogicLv112::ToLose() { outcome::reloadLevel(); }

void LogicLv112::describe(engine::ClassBuilder<LogicLv112>& c) {
  c.field("f", &LogicLv112::f).required()
      .field("t", &LogicLv112::t).required()
      .field("isT", &LogicLv112::isT)
      .field("isT1", &LogicLv112::isT1)
      .field("tru", &LogicLv112::tru).required()
      .field("fal", &LogicLv112::fal).required()
      .method("tBtn", &LogicLv112::tBtn)
      .method("fBtn", &LogicLv112::fBtn)
      .method("CheckEnd", &LogicLv112::CheckEnd)
      .method("ToWin", &LogicLv112::ToWin)
      .method("ToLose", &LogicLv112::ToLose);
}
NOGGLE_COMPONENT(LogicLv112)

}  // namespace levels
