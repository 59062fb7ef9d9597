/*
 * Deals the cards and offers a second way to win beside finding the pairs. Start gathers the cards
 * below this object and gives them shuffled homes; Update then feeds the swipe tracker while the
 * cards take input. A sweep locks the cards through the shared cantClick and calls Do, the static
 * list on which each enabled card has put its fly-out.
 */
#include "levels/volume2/logic_lv159.h"

#include <utility>
#include <vector>

#include "engine/platform.h"
#include "framework/outcome.h"
#include "levels/volume2/logic_lv159_card.h"

namespace levels {

engine::CallbackList LogicLv159::Do;

namespace {
void collectCards(engine::GameObject* obj, std::vector<LogicLv159Card*>& out) {
  if (auto* card = obj->getComponent<LogicLv159Card>()) out.push_back(card);
  for (auto& child : obj->children()) collectCards(child.get(), out);
}
}  // namespace

// A new layout on every attempt: the cards swap their places at random before the shuffle puts them down.
void LogicLv159::Start() {
  std::vector<LogicLv159Card*> cards;
  collectCards(gameObject(), cards);
  std::vector<engine::Vec3> places;
  // Homes are recorded in each card's Awake, so that must have run. The dealing must also come
  // before doFirst, which reads the home a second after Awake.
  for (auto* card : cards) places.push_back(card->home());
  // Each pass swaps the last open place with one at or before it. The index must stay below i:
  // with 12 places the first pass may draw 0 to 11.
  for (size_t i = places.size(); i > 1; --i)
    std::swap(places[i - 1], places[static_cast<size_t>(engine::platform::randomRange(0, static_cast<int>(i)))]);
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->dealTo(places[i]);
}

void LogicLv159::Update(float dt) {
  // cantClick is true during the opening peek and while two cards are being judged, so the tracker
  // is not fed then.
  if (end_ || LogicLv159Card::cantClick) return;
  swipe_.update(dt);
  if (swipe_.pressSeconds() < kSweepSeconds && swipe_.travel() > kSweep) sweep();
}

void LogicLv159::sweep() {
  end_ = true;
  LogicLv159Card::cantClick = true;
  Do();
  framework::outcome::succeed(*this, tru.get(), 1.0f);
}

void LogicLv159::testBtn() {
  if (!end_) sweep();
}

void LogicLv159::ToWin() { framework::outcome::reportWin(); }

void LogicLv159::describe(engine::ClassBuilder<LogicLv159>& c) {
  c.field("tru", &LogicLv159::tru).required()
      .method("testBtn", &LogicLv159::testBtn).method("ToWin", &LogicLv159::ToWin);
}
NOGGLE_COMPONENT(LogicLv159)

}  // namespace levels
