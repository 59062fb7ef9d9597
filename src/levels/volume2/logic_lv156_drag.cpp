/*
 * Judges two dragged pieces by the order and place of their landings. Both run this class and tell
 * each other of their landings through the static flags stin and sgin, which reacts also reads to
 * hold a landed piece. arrive branches on isST, and firstLands or secondLands sets its flag,
 * changes the scene and says whether a win or restart is now due. btn reads the same two flags.
 */
#include "levels/volume2/logic_lv156_drag.h"

#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr int kFatalEntry = 0;
constexpr float kShowPrizeAfter = 1, kWinAfter = 1.8f;
constexpr engine::Vec3 kOutOfSight{9999, 9999, 9999};
}  // namespace

void LogicLv156Drag::Awake() {
  // Statics outlive a reload of the level, so each attempt must clear them before a piece can
  // land.
  stin = false;
  sgin = false;
}

void LogicLv156Drag::Update(float) {
  if (!isST && up && upp) up->setWorldPosition(upp->worldPosition());
}

void LogicLv156Drag::arrive() {
  bool decided = isST ? firstLands() : secondLands();
  // With a win or restart scheduled the shield stays up; only a harmless first landing gives
  // control back to the player.
  if (!decided) lowerShield();
  arrivalEffects();
}

bool LogicLv156Drag::firstLands() {
  stin = true;
  gameObject()->setActive(false);
  // landedEntry is the position in endPs, so the order of that list decides: entry 0 loses, entry
  // 1 does not.
  if (landedEntry() != kFatalEntry) {
    show(stendp);
    return false;
  }
  show(stend);
  show(ds);
  outcome::failAndRestart(*this, f.get());
  return true;
}

bool LogicLv156Drag::secondLands() {
  sgin = true;
  show(sgendp);
  if (stin) {
    show(stendp, false);
    show(stend);
    // The prize comes at 1 s and the win at 1.8 s, which leaves it 0.8 s on screen. YM shows t
    // itself, hence no mark is passed to succeed.
    Invoke(&LogicLv156Drag::YM, kShowPrizeAfter);
    show(ds);
    outcome::succeed(*this, nullptr, kWinAfter);
  } else {
    outcome::failAndRestart(*this, f.get());
  }
  // The piece leaves the view but stays active, with YM still to come when it has won.
  gameObject()->setLocalPosition(kOutOfSight);
  return true;
}

void LogicLv156Drag::YM() {
  show(t);
  show(yiman);
}

void LogicLv156Drag::btn() {
  if (stin && sgin) {
    show(sd);
    outcome::succeed(*this, nullptr);
    return;
  }
  // With only the first piece landed sd and s show; with neither, sc and s; with only the second,
  // sc alone.
  if (stin) show(sd);
  else show(sc);
  if (!sgin) show(s);
  outcome::failAndRestart(*this, nullptr);
}

void LogicLv156Drag::ToLose() { outcome::reloadLevel(); }

void LogicLv156Drag::describe(engine::ClassBuilder<LogicLv156Drag>& c) {
  describeLevelDrag(c);
  c.field("isST", &LogicLv156Drag::isST)
      .field("stend", &LogicLv156Drag::stend)
      .field("stendp", &LogicLv156Drag::stendp)
      .field("sgendp", &LogicLv156Drag::sgendp)
      .field("yiman", &LogicLv156Drag::yiman)
      .field("ds", &LogicLv156Drag::ds)
      .field("sc", &LogicLv156Drag::sc)
      .field("sd", &LogicLv156Drag::sd)
      .field("s", &LogicLv156Drag::s)
      .field("t", &LogicLv156Drag::t)
      .field("f", &LogicLv156Drag::f)
      .field("up", &LogicLv156Drag::up)
      .field("upp", &LogicLv156Drag::upp)
      .method("btn", &LogicLv156Drag::btn)
      .method("YM", &LogicLv156Drag::YM)
      .method("ToLose", &LogicLv156Drag::ToLose)
      .check([](const LogicLv156Drag& d, engine::SelfCheck& out) {
        // firstLands needs entry 0 and at least one other to tell a fatal landing from a harmless
        // one.
        if (d.isST && (!d.isNeedMoreEndP || d.endPs.size() < 2))
          out.report("endPs", "the first piece needs its fatal place and its harmless place (isNeedMoreEndP)");
        if (!d.isNeedMoveToEnd) out.report("isNeedMoveToEnd", "must be on: the landing is judged when the piece arrives");
      });
}
NOGGLE_COMPONENT(LogicLv156Drag)

}  // namespace levels
