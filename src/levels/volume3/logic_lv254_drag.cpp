#include "levels/volume3/logic_lv254_drag.h"

#include "core/game_sence_ctr.h"
#include "engine/object.h"
#include "engine/world.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv254Drag::Start() {
  carryIntoTopBar();  // before the drag pattern takes its origin
  LevelDrag::Start();
  endPss = endPs;
  arr = {};
  count = 0;
}

void LogicLv254Drag::carryIntoTopBar() {
  auto* game = core::GameSenceCtr::instance;
  if (levelDigit < 0 || !game) return;
  engine::Image* digits[] = {game->level_3_1.get(), game->level_3_2.get(), game->level_3_3.get()};
  engine::Image* digit = levelDigit < 3 ? digits[levelDigit] : nullptr;
  if (!digit || !digit->gameObject()->parent()) return;
  level_ = gameObject()->parent();
  // The digit groups are hidden on this level, so the tile hangs beside them, drawn over the top bar.
  engine::GameObject* bar = digit->gameObject()->parent()->parent();
  gameObject()->setParent(bar ? bar : digit->gameObject()->parent(), true);
  gameObject()->setWorldPosition(digit->gameObject()->worldPosition());
  carried_ = true;
}

// A tile carried into the top bar leaves with its level (a restart or the next level).
void LogicLv254Drag::Update(float) {
  if (carried_ && !level_ && !gameObject()->destroyPending()) engine::World::get().destroy(gameObject());
}

void LogicLv254Drag::hit(const Reach& reach) {
  if (reach.entry < 0 || reach.entry >= kPlaces) return;
  endPss[static_cast<size_t>(reach.entry)] = {};
  arr[static_cast<size_t>(reach.entry)] = num;
}

void LogicLv254Drag::arrive() {
  lowerShield();
  if (++count == kPlaces) {
    if (quotient(arr[0], arr[1], arr[2]) == arr[3]) outcome::succeed(*this, isNeedTru ? tru.get() : nullptr);
    else outcome::failAndRestart(*this, f.get());
  }
  setEnabled(false);  // a placed tile stays where it is
  arrivalEffects();
}

void LogicLv254Drag::ToLose() { outcome::reloadLevel(); }

void LogicLv254Drag::describe(engine::ClassBuilder<LogicLv254Drag>& c) {
  describeLevelDrag(c);
  c.field("num", &LogicLv254Drag::num)
      .field("levelDigit", &LogicLv254Drag::levelDigit)
      .field("f", &LogicLv254Drag::f).required()
      .check([](const LogicLv254Drag& d, engine::SelfCheck& out) {
        if (d.endPs.size() != kPlaces) out.report("endPs", "needs the four places: two numbers, the divisor, the result");
        if (!d.isNeedMoreEndP || !d.isNeedMoveToEnd) out.report("isNeedMoreEndP", "a tile needs isNeedMoreEndP and isNeedMoveToEnd");
      })
      .method("ToLose", &LogicLv254Drag::ToLose);
}
NOGGLE_COMPONENT(LogicLv254Drag)

}  // namespace levels
