#include "levels/volume3/logic_lv211.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

// A thing counts as present in the frame its turn comes, even when it changes in that same turn, so the end is
// shown one frame after the last change.
void LogicLv211::Update(float) {
  if (b1.empty() || !z) return;
  bool anyPresent = false;
  for (size_t i = 0; i < b1.size(); ++i) {
    engine::GameObject* item = b1[i].get();
    if (!item || !item->activeSelf()) continue;
    anyPresent = true;
    if (engine::Vec3::distance(item->worldPosition(), z->worldPosition()) >= kSwapDistance) continue;
    item->setActive(false);
    if (i < b2.size() && b2[i]) b2[i]->setActive(true);
    if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
  }
  if (!anyPresent && t && !ended_) showEnd();
}

void LogicLv211::showEnd() {
  ended_ = true;
  t->setActive(true);
  if (tru) framework::outcome::succeed(*this, tru.get(), kWinDelay);
}

void LogicLv211::ToWin() { framework::outcome::reportWin(); }

void LogicLv211::describe(engine::ClassBuilder<LogicLv211>& c) {
  c.field("b1", &LogicLv211::b1).required()
      .field("b2", &LogicLv211::b2).required()
      .field("t", &LogicLv211::t).required()
      .field("z", &LogicLv211::z).required()
      .field("tru", &LogicLv211::tru)
      .method("ToWin", &LogicLv211::ToWin)
      .check([](const LogicLv211& l, engine::SelfCheck& out) {
        if (l.b1.size() != l.b2.size()) out.report("b2", "must list one replacement for each item of b1");
      });
}
NOGGLE_COMPONENT(LogicLv211)

}  // namespace levels
