/*
 * Tracks which places are taken and hands the pieces in `dms` the list of those still free. Pieces
 * report moves by index; a valid report updates `arr`, blanks or restores the matching entry of
 * `endps` and shares the list again. `Start` must come first, because it gives `endps` the entries
 * that are indexed later.
 */
#include "levels/volume3/logic_lv270.h"

#include <algorithm>

#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/volume3/logic_lv270_drag.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv270::Start() {
  arr = {};
  endps = endpOri;
  shareFreePlaces();
}

void LogicLv270::shareFreePlaces() {
  for (auto& piece : dms)
    if (piece) piece->endPs = endps;
}

int LogicLv270::placeIndex(const engine::GameObject* place) const {
  // Without this, a null place would match an empty entry of `endpOri`.
  if (!place) return -1;
  for (size_t i = 0; i < endpOri.size(); ++i)
    if (endpOri[i].get() == place) return static_cast<int>(i);
  return -1;
}

void LogicLv270::MoveIn(int index) {
  if (index < 0 || index >= kPlaces) return;
  arr[static_cast<size_t>(index)] = 1;
  endps[static_cast<size_t>(index)] = {};
  shareFreePlaces();
  checkEnd();
  // Judged after `checkEnd`, so a winning piece does not also shake the holder. Four pieces on 0,
  // 1, 2 and 5 do shake it.
  if (!won_ && everyPieceSeated()) {
    outcome::shakeNo(gameObject());
    outcome::wrongFeedback(nullptr);
  }
}

// The flag is false while a piece changes places, so the pattern in between is not judged: with 1,
// 2, 5, 6 and 7 taken, freeing 7 would win at once.
void LogicLv270::MoveOut(int index, bool isNeedCheckEnd) {
  if (index < 0 || index >= kPlaces) return;
  arr[static_cast<size_t>(index)] = 0;
  endps[static_cast<size_t>(index)] = endpOri[static_cast<size_t>(index)];
  shareFreePlaces();
  if (isNeedCheckEnd) checkEnd();
}

void LogicLv270::checkEnd() {
  if (won_ || arr != answer) return;
  won_ = true;
  outcome::succeed(*this, t.get());
}

bool LogicLv270::everyPieceSeated() const {
  return std::count(arr.begin(), arr.end(), 1) == static_cast<long>(dms.size());
}

void LogicLv270::ToWin() { outcome::reportWin(); }

void LogicLv270::describe(engine::ClassBuilder<LogicLv270>& c) {
  c.field("endps", &LogicLv270::endps)
      .field("dms", &LogicLv270::dms)
      .field("endpOri", &LogicLv270::endpOri)
      .field("t", &LogicLv270::t).required()
      .method("ToWin", &LogicLv270::ToWin)
      .check([](const LogicLv270& l, engine::SelfCheck& out) {
        if (l.endpOri.size() != kPlaces) out.report("endpOri", "needs the eight places");
        if (l.dms.size() < 4) out.report("dms", "needs at least four pieces to fill the answer's places");
      });
}
NOGGLE_COMPONENT(LogicLv270)

}  // namespace levels
