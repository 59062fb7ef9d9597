/*
 * Feeds the items out one at a time. `btn` shows the first; each sorted item then calls `endMove`
 * through the shared `EndDrogToDo` list, which shows the next or wins.
 */
#include "levels/volume3/logic_lv279.h"

#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/volume3/logic_lv279_darg.h"

namespace levels {

namespace outcome = framework::outcome;

// The flag is static and outlives the level object, so a replay must clear it.
void LogicLv279::Start() { lv279WinScheduled = false; }

void LogicLv279::OnEnable() {
  joined_ = LogicLv279Darg::EndDrogToDo.add([self = engine::Ref<LogicLv279>(this)] {
    if (self) self->endMove();
  });
}

void LogicLv279::OnDisable() {
  // The list is static too: an entry left behind would stay in it after this object is disabled. 0
  // means not joined.
  if (joined_) LogicLv279Darg::EndDrogToDo.remove(joined_);
  joined_ = 0;
}

void LogicLv279::btn() {
  if (!gs.empty() && gs[0]) gs[0]->setActive(true);
  if (btnobj) btnobj->setActive(false);
}

void LogicLv279::endMove() {
  // `k` is how many were sorted before this one: 0 shows `gs[1]`, 5 wins, and anything higher does
  // nothing.
  int k = i;
  i = k + 1;
  if (k < kItems - 1) {
    if (static_cast<size_t>(k + 1) < gs.size() && gs[static_cast<size_t>(k + 1)]) gs[static_cast<size_t>(k + 1)]->setActive(true);
  } else if (k == kItems - 1) {
    // Set before the callback returns, because the item's `release` reads it straight afterwards.
    lv279WinScheduled = true;
    outcome::succeed(*this, t.get());
  }
}

void LogicLv279::ToWin() { outcome::reportWin(); }

void LogicLv279::describe(engine::ClassBuilder<LogicLv279>& c) {
  c.field("gs", &LogicLv279::gs)
      .field("t", &LogicLv279::t).required()
      .field("btnobj", &LogicLv279::btnobj).required()
      .check([](const LogicLv279& l, engine::SelfCheck& out) {
        if (l.gs.size() != kItems) out.report("gs", "needs the six items in the order they appear");
      })
      .method("btn", &LogicLv279::btn)
      .method("ToWin", &LogicLv279::ToWin);
}
NOGGLE_COMPONENT(LogicLv279)

}  // namespace levels
