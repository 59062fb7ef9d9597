/*
 * Each piece claims a slot in the list held by LogicLv138 and then judges the level in one of
 * three modes. release takes a fresh copy of the free slots, hit claims the chosen one and stores
 * its index, and arrive counts and judges. judge226 needs the index from hit. The counters are
 * static, so whichever piece lands last gives the verdict for all.
 */
#include "levels/volume2/logic_lv138_drag.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/volume2/logic_lv138.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv138DragTurnSeconds = 0.5f;
constexpr int kPieces = 3;
constexpr int kPiecesLv236 = 2;
}  // namespace

void LogicLv138Drag::Start() {
  LevelDrag::Start();
  // Statics survive a level reload, so counts from the last attempt would carry over without this
  // reset.
  trueNum = 0;
  allNum = 0;
  istrue = true;
}

void LogicLv138Drag::btn() {
  // The angle is chosen from the old value, before the flip: a piece with isTrueAnswer false turns
  // to 180 and becomes true, so the answer side is the one at 180 degrees.
  engine::tween::rotateLocal(gameObject(), {0, 0, isTrueAnswer ? 0.0f : 180.0f}, kLv138DragTurnSeconds);
  isTrueAnswer = !isTrueAnswer;
}

// The piece looks for a free slot among the level's shared ones, not in a list of its own.
void LogicLv138Drag::release() {
  if (LogicLv138::instance) endPs = LogicLv138::instance->endPs;
  LevelDrag::release();
}

void LogicLv138Drag::hit(const Reach& reach) {
  LogicLv138* slots = LogicLv138::instance.get();
  if (!slots || reach.entry < 0) return;
  size_t taken = static_cast<size_t>(reach.entry);
  // The entry is emptied, not erased, so that the indexes keep matching endPsSave and indexSelf.
  if (taken < slots->endPs.size()) slots->endPs[taken] = {};
  // endpIndex still names the slot being left, or -1 before the first landing. Moving from slot 0
  // to slot 2 empties 2, restores 0 from endPsSave, and only then stores 2.
  if (isLv226 && endpIndex >= 0 && static_cast<size_t>(endpIndex) < slots->endPs.size() &&
      static_cast<size_t>(endpIndex) < slots->endPsSave.size())
    slots->endPs[endpIndex] = slots->endPsSave[endpIndex];
  endpIndex = reach.entry;
}

void LogicLv138Drag::arrive() {
  lowerShield();
  if (isLv236) {
    if (++allNum == kPiecesLv236) outcome::succeed(*this, t.get());
  } else if (isLv226) {
    judge226();
  } else {
    judge138();
  }
  if (!isLv226) setEnabled(false);
  // A pending ToWin or ToLose means this landing decided the level, so the settle sound is left
  // out.
  if (!IsInvoking(&LogicLv138Drag::ToWin) && !IsInvoking(&LogicLv138Drag::ToLose)) playLanding();
  disableButton();
  arrivalEffects();
}

void LogicLv138Drag::judge138() {
  // The side counts as it is at landing: with two of three pieces right, trueNum is 2 and the
  // third landing fails.
  if (isTrueAnswer) ++trueNum;
  if (++allNum < kPieces) return;
  if (trueNum == kPieces) outcome::succeed(*this, t.get());
  else outcome::failAndRestart(*this, f.get());
}

void LogicLv138Drag::judge226() {
  // A piece is counted once however often it moves, so allNum is the number of different pieces
  // placed.
  if (!isMoved) {
    isMoved = true;
    ++allNum;
  }
  if (endP) oriP = endP->worldPosition();  // a later miss returns it to this slot
  LogicLv138* slots = LogicLv138::instance.get();
  if (!slots) return;
  // The flag is rewritten at each landing: piece 1 in slot 1 gives true, and moving it on to slot
  // 2 gives false again.
  if (indexSelf >= 0 && static_cast<size_t>(indexSelf) < slots->lv226b.size())
    slots->lv226b[indexSelf] = indexSelf == endpIndex;
  if (allNum < kPieces) return;
  if (std::all_of(slots->lv226b.begin(), slots->lv226b.end(), [](bool own) { return own; }))
    outcome::succeed(*this, t.get());
  else
    outcome::failAndRestart(*this, f.get());
}

void LogicLv138Drag::disableButton() {
  if (auto* button = gameObject()->getComponent<engine::Button>()) button->setEnabled(false);
}

// The settle click tells the player the piece is in; it says nothing about whether the slot is right.
void LogicLv138Drag::playLanding() {
  if (!landSound.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(landSound);
}

void LogicLv138Drag::ToLose() { outcome::reloadLevel(); }

void LogicLv138Drag::describe(engine::ClassBuilder<LogicLv138Drag>& c) {
  describeShared(c);
  c.field("isLv226", &LogicLv138Drag::isLv226)
      .field("isLv236", &LogicLv138Drag::isLv236)
      .field("isTrueAnswer", &LogicLv138Drag::isTrueAnswer)
      .field("indexSelf", &LogicLv138Drag::indexSelf)
      .field("t", &LogicLv138Drag::t).required()
      .field("f", &LogicLv138Drag::f)
      .field("landSound", &LogicLv138Drag::landSound)
      .method("btn", &LogicLv138Drag::btn)
      .method("ToLose", &LogicLv138Drag::ToLose)
      .check([](const LogicLv138Drag& d, engine::SelfCheck& out) {
        if (!d.isLv236) out.needs("f", d.f, "the pieces can be placed wrongly");
        if (d.isLv226 && (d.indexSelf < 0 || d.indexSelf > 2)) out.report("indexSelf", "must be a slot number, 0 to 2");
      });
}
NOGGLE_COMPONENT(LogicLv138Drag)

}  // namespace levels
