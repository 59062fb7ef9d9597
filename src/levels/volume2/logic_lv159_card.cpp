/*
 * Runs the memory game from inside the cards, with no table object holding the state. The statics
 * carry it: nowIndex is the pair number of the single open card, or 0, firstOne is that card, and
 * cantClick locks the whole table. btn opens a card and, on the second one, goes to pairFound or
 * mismatch, each of which keeps the lock for a second until its after-method releases it. An open
 * card left alone is turned back by its own timer in Update.
 */
#include "levels/volume2/logic_lv159_card.h"

#include "engine/platform.h"
#include "engine/tween.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"
#include "levels/volume2/logic_lv159.h"

namespace levels {

namespace outcome = framework::outcome;

bool LogicLv159Card::cantClick = true;
engine::Ref<LogicLv159Card> LogicLv159Card::firstOne;
int LogicLv159Card::nowIndex = 0;
int LogicLv159Card::passCount = 0;
int LogicLv159Card::h = 3;

namespace {
constexpr float kPeekSeconds = 1;
constexpr float kShuffleLeg = 0.5f;
constexpr float kRevealSeconds = 1;
}  // namespace

void LogicLv159Card::Awake() {
  // Statics outlive a reload of the level, so the cards clear them on each attempt; all must wake
  // before the first click.
  firstOne = nullptr;
  passCount = 0;
  nowIndex = 0;
  h = 3;
  cantClick = true;
  home_ = gameObject()->localPosition();
  if (auto* button = gameObject()->getComponent<engine::Button>()) button->clickListeners.push_back([this] { btn(); });
  Invoke(&LogicLv159Card::doFirst, kPeekSeconds);
}

void LogicLv159Card::OnEnable() { doListener_ = LogicLv159::Do.add([this] { Do(); }); }

void LogicLv159Card::OnDisable() {
  LogicLv159::Do.remove(doListener_);
  doListener_ = 0;
}

void LogicLv159Card::doFirst() {
  show(first, false);
  engine::GameObject* card = gameObject();
  // Through the local origin and out to home_, half a second each. With the one-second peek, input
  // opens about 2 s after Awake, and each card's last leg clears the shared lock.
  engine::tween::moveLocal(card, {0, 0, 0}, kShuffleLeg)
      .then(engine::tween::moveLocal(card, home_, kShuffleLeg).onComplete([] { cantClick = false; }));
}

void LogicLv159Card::btn() {
  // thisClick keeps a second click on the open card from matching its own index and passing for a
  // pair.
  if (cantClick || thisClick) return;
  thisClick = true;
  show(back, false);
  if (nowIndex == 0) {
    nowIndex = index;
    // Only the first card of a try starts its timer, so at most one runs at a time.
    firstOne = this;
    timeStart = true;
    t = 0;
    return;
  }
  cantClick = true;
  if (index == nowIndex) pairFound();
  else mismatch();
}

void LogicLv159Card::pairFound() {
  ++passCount;
  nowIndex = 0;
  // The first card of a pair is other; its timer would otherwise turn it back during the reveal
  // second.
  if (other) other->stopTimer();
  outcome::playRight();
  Invoke(&LogicLv159Card::afterPair, kRevealSeconds);
}

void LogicLv159Card::afterPair() {
  cantClick = false;
  // The win is asked for before this card is made inactive below.
  if (passCount == kPairs) outcome::succeed(*this, tru.get());
  if (other) other->gameObject()->setActive(false);
  gameObject()->setActive(false);
}

void LogicLv159Card::mismatch() {
  nowIndex = 0;
  --h;
  // Without this the first card could turn back, and become clickable, before afterMismatch has
  // dealt with both.
  if (firstOne) firstOne->stopTimer();
  // h is already lowered: the first mistake takes it from 3 to 2 and hides hs[2], the third hides
  // hs[0].
  if (h >= 0 && h < static_cast<int>(hs.size())) show(hs[h], false);
  // The last life lost is told by the restart a second later; the others buzz at once.
  if (h > 0) outcome::wrongFeedback(nullptr);
  Invoke(&LogicLv159Card::afterMismatch, kRevealSeconds);
}

void LogicLv159Card::afterMismatch() {
  cantClick = false;
  // Both cards are turned back below even when the last life is gone and the restart is due.
  if (h == 0) outcome::failAndRestart(*this, nullptr);
  show(back, true);
  thisClick = false;
  if (firstOne) {
    show(firstOne->back, true);
    firstOne->thisClick = false;
  }
  firstOne = nullptr;
}

void LogicLv159Card::stopTimer() {
  timeStart = false;
  t = 0;
}

void LogicLv159Card::Update(float dt) {
  if (!timeStart) return;
  t += dt;
  if (t < kOpenSeconds) return;
  show(back, true);
  // Clearing nowIndex makes the next click a first card again. Time running out costs no life.
  nowIndex = 0;
  stopTimer();
  thisClick = false;
}

void LogicLv159Card::Do() {
  float delay;
  // Cards leave in waves by doIndex, with random delays inside each: wave 2 after 0.03 to 0.1 s,
  // wave 4 after 0.17 to 0.24 s. A card with another number stays where it is.
  switch (doIndex) {
    case 1: delay = 0; break;
    case 2: delay = engine::platform::randomRange(0.03f, 0.1f); break;
    case 3: delay = engine::platform::randomRange(0.1f, 0.17f); break;
    case 4: delay = engine::platform::randomRange(0.17f, 0.24f); break;
    default: return;
  }
  float spin = engine::platform::randomRange(-180.0f, 180.0f);
  float x = engine::platform::randomRange(1200.0f, 1800.0f);
  float y = engine::platform::randomRange(-800.0f, 800.0f);
  engine::GameObject* card = gameObject();
  // Must come before the delay below, which is itself a tween on this card and would be killed
  // too.
  engine::tween::killAll(card);
  // An empty tween serves as the delay.
  engine::tween::custom(card, delay, [](float) {}).onComplete([card, spin, x, y] {
    engine::tween::rotateLocal(card, {0, 0, spin}, 0.3f);
    // x is an absolute local position, whereas y is an offset from where the card is when the
    // delay ends: from 100, a draw of -300 leads to -200.
    engine::tween::moveLocalX(card, x, 1);
    engine::tween::moveLocalY(card, card->localPosition().y + y, 1);
  });
}

void LogicLv159Card::ToWin() { outcome::reportWin(); }
void LogicLv159Card::ToLose() { outcome::reloadLevel(); }

void LogicLv159Card::describe(engine::ClassBuilder<LogicLv159Card>& c) {
  c.field("back", &LogicLv159Card::back).required()
      .field("first", &LogicLv159Card::first).required()
      .field("other", &LogicLv159Card::other).required()
      .field("index", &LogicLv159Card::index)
      .field("doIndex", &LogicLv159Card::doIndex)
      .field("hs", &LogicLv159Card::hs).required()
      .field("tru", &LogicLv159Card::tru).required()
      .method("btn", &LogicLv159Card::btn)
      .method("ToWin", &LogicLv159Card::ToWin)
      .method("ToLose", &LogicLv159Card::ToLose)
      .check([](const LogicLv159Card& card, engine::SelfCheck& out) {
        // 0 would clash with nowIndex, where it means no open card: the next click would count as
        // a first one again.
        if (card.index < 1 || card.index > kPairs) out.report("index", "must be a pair number from 1 to 6");
        // pairFound stops the timer of other and afterPair hides it, so a wrong link would act on
        // a card outside the pair.
        if (card.other && card.other->index != card.index) out.report("other", "must be the card with the same index");
      });
}
NOGGLE_COMPONENT(LogicLv159Card)

}  // namespace levels
