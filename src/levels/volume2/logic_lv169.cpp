/*
 * Runs a coin-operated claw one try at a time. toubi sets isCoinIn, which opens the steering
 * through canSteer; Catch closes it again, picks the outcome from the carriage position and
 * isBtnDone, and hands it to the grab coroutine. A try without a win ends in endOfTry, which
 * clears the flags for the next coin or restarts after the last one. A win leaves both flags set,
 * so steering and coin slot stay closed.
 */
#include "levels/volume2/logic_lv169.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;
namespace tween = engine::tween;

namespace {
float localX(const engine::Ref<engine::GameObject>& obj) { return obj ? obj->localPosition().x : 0; }
float localY(const engine::Ref<engine::GameObject>& obj) { return obj ? obj->localPosition().y : 0; }
engine::Vec3 local(const engine::Ref<engine::GameObject>& obj) { return obj ? obj->localPosition() : engine::Vec3{}; }
}  // namespace

void LogicLv169::OnEnable() { dropListener_ = framework::DragMoveBase::EndDrogToDo.add([this] { coinDropped(); }); }

void LogicLv169::OnDisable() {
  framework::DragMoveBase::EndDrogToDo.remove(dropListener_);
  dropListener_ = 0;
}

// A coin dragged onto the slot: the one away from its place is the coin that goes in, so it takes the place of
// the next coin in the row before toubi hides that one.
void LogicLv169::coinDropped() {
  // Coins before index are already used up, so the search starts at the next one.
  for (size_t k = static_cast<size_t>(index); k < coins.size(); ++k) {
    engine::GameObject* coin = coins[k].get();
    auto* drag = coin ? coin->getComponent<framework::DragMoveBase>() : nullptr;
    if (!drag || !coin->activeSelf()) continue;
    engine::Vec3 at = coin->localPosition();
    // The x and y offsets are added up: 0.3 and 0.4 make 0.7, which still counts as lying in
    // place.
    if (std::fabs(at.x - drag->oriP.x) + std::fabs(at.y - drag->oriP.y) < 1) continue;
    // toubi hides whatever stands at index. With index 0 and the third coin dragged, entries 0 and
    // 2 trade places, so the dragged coin vanishes and the untouched one waits for a later try.
    std::swap(coins[k], coins[static_cast<size_t>(index)]);
    toubi();
    return;
  }
}

void LogicLv169::letCoinsMove(bool on) {
  for (auto& coin : coins)
    if (auto* drag = coin ? coin->getComponent<framework::DragMoveBase>() : nullptr) drag->setEnabled(on);
}

void LogicLv169::toubi() {
  // One coin per try: the flag stays set until endOfTry, or for good after a win.
  if (isCoinIn) return;
  if (index >= kCoins) return;
  isCoinIn = true;
  letCoinsMove(false);
  if (index < static_cast<int>(coins.size()) && coins[static_cast<size_t>(index)]) coins[static_cast<size_t>(index)]->setActive(false);
  // index is both the number of coins used and the place of the next one, so it may only grow
  // after the coin is hidden.
  ++index;
  outcome::playRight();
}

// The four button handlers only set flags, and Update does the moving.
void LogicLv169::LD() { if (canSteer()) l = true; }
void LogicLv169::LU() { if (canSteer()) l = false; }
void LogicLv169::RD() { if (canSteer()) r = true; }
void LogicLv169::RU() { if (canSteer()) r = false; }

void LogicLv169::step(float dx) {
  if (!canSteer() || !db) return;
  engine::Vec3 at = db->localPosition();
  // The right limit is 142, inside the prize range: a step from 130 would reach 155 and is held at
  // 142, where a grab still hits.
  at.x = std::clamp(at.x + dx, kLeftEnd, kPrizeTo - 3);
  db->setLocalPosition(at);
}

void LogicLv169::LStep() { step(-kStep); }
void LogicLv169::RStep() { step(kStep); }

void LogicLv169::Update(float dt) {
  if (!canSteer() || !db) return;
  engine::Vec3 at = db->localPosition();
  // Scaling by dt keeps the pace the same at any frame rate: a frame of 0.02 s moves the carriage
  // 3 units.
  if (l && at.x > kLeftEnd) at.x -= kSpeed * dt;
  if (r && at.x < kRightEnd) at.x += kSpeed * dt;
  db->setLocalPosition(at);
}

void LogicLv169::Btn() {
  if (btn && btn2) btn->setSprite(btn2);
  if (!isBtnDone) outcome::playRight();
  // endOfTry does not clear this, so one press serves the later coins too. The sound plays on the
  // first press only.
  isBtnDone = true;
}

void LogicLv169::Open() {
  if (open) open->setActive(true);
}

void LogicLv169::Catch() {
  if (!canSteer()) {
    // Silent while a grab is running; only a press without a coin buzzes.
    if (!isCatch) outcome::playWrong();  // no coin in
    return;
  }
  isCatch = true;
  // LU and RU are ignored once isCatch is set, so a button let go during the grab would otherwise
  // keep the carriage running at the next coin.
  l = r = false;
  float x = localX(db);
  bool overPrize = x > kPrizeFrom && x < kPrizeTo;
  // Both range ends are exclusive: 117 misses and 118 is over the prize, where isBtnDone decides
  // between Win and Drop.
  StartCoroutine(grab(!overPrize ? Grab::Miss : isBtnDone ? Grab::Win : Grab::Drop, x));
}

// Lowers the claw for a second, raises it for a second, then travels home. The outcome is fixed
// before the coroutine starts, so pressing Btn during the grab changes nothing for this try.
engine::Task LogicLv169::grab(Grab how, float carriageX) {
  if (zz) tween::moveLocalY(zz->gameObject(), localY(zzendp), 1);
  if (xian) tween::fillTo(xian->gameObject(), 1, 1);
  co_await engine::wait(1);
  if (zz && zz2) zz->setSprite(zz2);
  if (zz) tween::moveLocalY(zz->gameObject(), localY(zzorip), 1);
  if (xian) tween::fillTo(xian->gameObject(), 0.1f, 1);
  if (how != Grab::Miss && wawa) tween::moveLocal(wawa.get(), local(wawaendp1), 1);
  co_await engine::wait(1);
  // Travel time grows with the distance from the left end, 1.5 s for the full 250 units: from x 15
  // it is 125 / 250 * 1.5 = 0.75 s.
  const float home = (carriageX + 110) / 250 * 1.5f;
  if (how == Grab::Win) {
    if (wawa) tween::moveLocal(wawa.get(), local(wawaendp2), home);
    if (db) tween::moveLocalX(db.get(), localX(dborip), home);
    co_await engine::wait(home);
    outcome::succeed(*this, t.get());
    co_return;
  }
  if (how == Grab::Drop) {
    if (wawa) tween::moveLocal(wawa.get(), local(wawaorip), 0.6f);
    outcome::playWrong();
  }
  if (db) tween::moveLocalX(db.get(), localX(dborip), home);
  // The longer move is awaited so the next try cannot start during either. A drop happens above x
  // 117, where home is already about 1.36 s.
  co_await engine::wait(how == Grab::Drop ? std::max(home, 0.6f) : home);
  endOfTry();
}

void LogicLv169::endOfTry() {
  if (zz && zz1) zz->setSprite(zz1);
  isCoinIn = false;
  isCatch = false;
  letCoinsMove(true);
  // index grew when the coin went in, so reaching kCoins here means the last try is over, not
  // merely begun.
  if (index == kCoins) outcome::failAndRestart(*this, nullptr);
}

void LogicLv169::ToWin() { outcome::reportWin(); }
void LogicLv169::ToLose() { outcome::reloadLevel(); }

void LogicLv169::describe(engine::ClassBuilder<LogicLv169>& c) {
  c.field("coins", &LogicLv169::coins).required()
      .field("db", &LogicLv169::db).required()
      .field("dborip", &LogicLv169::dborip).required()
      .field("zz", &LogicLv169::zz).required()
      .field("zz1", &LogicLv169::zz1).required()
      .field("zz2", &LogicLv169::zz2).required()
      .field("zzorip", &LogicLv169::zzorip).required()
      .field("zzendp", &LogicLv169::zzendp).required()
      .field("xian", &LogicLv169::xian).required()
      .field("wawa", &LogicLv169::wawa).required()
      .field("wawaorip", &LogicLv169::wawaorip).required()
      .field("wawaendp1", &LogicLv169::wawaendp1).required()
      .field("wawaendp2", &LogicLv169::wawaendp2).required()
      .field("btn", &LogicLv169::btn).required()
      .field("btn2", &LogicLv169::btn2).required()
      .field("open", &LogicLv169::open).required()
      .field("t", &LogicLv169::t).required()
      .method("toubi", &LogicLv169::toubi)
      .method("LD", &LogicLv169::LD)
      .method("LU", &LogicLv169::LU)
      .method("RD", &LogicLv169::RD)
      .method("RU", &LogicLv169::RU)
      .method("LStep", &LogicLv169::LStep)
      .method("RStep", &LogicLv169::RStep)
      .method("Catch", &LogicLv169::Catch)
      .method("Btn", &LogicLv169::Btn)
      .method("Open", &LogicLv169::Open)
      .method("ToWin", &LogicLv169::ToWin)
      .method("ToLose", &LogicLv169::ToLose)
      .check([](const LogicLv169& l, engine::SelfCheck& out) {
        if (l.coins.size() != kCoins) out.report("coins", "must list the 3 coins");
      });
}
NOGGLE_COMPONENT(LogicLv169)

}  // namespace levels
