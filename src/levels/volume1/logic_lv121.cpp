#include "levels/volume1/logic_lv121.h"

#include "engine/input.h"
#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

void LogicLv121::Start() {
  haveReading_ = false;
  b = isLv208;
}

// A shake is a jolt of the phone along any of its axes. The first frame only takes the reading it starts
// from, so a phone that is merely held at an angle (or upside down) when the level opens is no shake.
void LogicLv121::Update(float) {
  if (end) return;
  engine::Vec3 now = engine::Input::get().acceleration();
  bool jolted = haveReading_ && engine::Vec3::distance(now, previousAcc) > kShake;
  previousAcc = now;
  haveReading_ = true;
  if (jolted) shaken();
}

void LogicLv121::shaken() {
  show(g1.get(), false);
  if (isLv184) {
    show(g2.get(), true);
    return;
  }
  end = true;
  if (b) {
    show(g2.get(), true);
    framework::outcome::succeed(*this, t.get(), winDelay);
    return;
  }
  show(g3.get(), true);
  framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv121::ToWin() { framework::outcome::reportWin(); }
void LogicLv121::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv121::describe(engine::ClassBuilder<LogicLv121>& c) {
  c.field("g1", &LogicLv121::g1)
      .field("g2", &LogicLv121::g2).requiredWhen(&LogicLv121::isLv184)
      .field("g3", &LogicLv121::g3)
      .field("t", &LogicLv121::t)
      .field("f", &LogicLv121::f)
      .field("isLv184", &LogicLv121::isLv184)
      .field("isLv208", &LogicLv121::isLv208)
      .field("winDelay", &LogicLv121::winDelay)
      .method("d", &LogicLv121::d)
      .method("u", &LogicLv121::u)
      .method("ToWin", &LogicLv121::ToWin)
      .method("ToLose", &LogicLv121::ToLose)
      .check([](const LogicLv121& l, engine::SelfCheck& out) {
        if (l.isLv184 && l.isLv208) out.report("isLv184", "at most one mode flag may be on");
        if (l.isLv184) return;
        out.needs("t", l.t, "a shake decides the level");
        if (!l.isLv208) out.needs("f", l.f, "a shake without the button held restarts the level");
      });
}
NOGGLE_COMPONENT(LogicLv121)

}  // namespace levels
