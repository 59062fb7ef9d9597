/*
 * Drives the pop-up views, the win screen and the hint displays. An AllViewTool joins a shared
 * list when enabled and leaves it when disabled, and both moments recompute the modal flags and
 * the world's time scale from the whole list. Back handlers check that they are topmost in that
 * list and consume the press before they act. WinViewCTR reports the result, leads on to the next
 * level and counts hints whose reward is still flying, while the small hint components turn
 * GameState::hint into text and visibility.
 */
#include "core/views.h"

#include "ads/ad_manager.h"
#include "analytics/analytics_events.h"
#include "core/game_sence_ctr.h"
#include "core/game_sence_view_ctr.h"
#include "core/game_state.h"
#include "core/start_scene_ctr.h"
#include "engine/events.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "framework/control_sound.h"
#include "localization/multilingualism_ctr.h"

namespace core {

namespace {
void emitView(engine::GameObject* view, bool open) {
  engine::events::emit({{"event", "view"}, {"name", view->name()}, {"open", open}});
}
}  // namespace

// --- AllViewTool ---

void AllViewTool::CloseBtn() { gameObject()->setActive(false); }

void AllViewTool::OnEnable() {
  // Appending makes the newest view the last entry, which is what topmost() looks for.
  openViews_.emplace_back(this);
  refreshFlags();
  emitView(gameObject(), true);
}

void AllViewTool::OnDisable() {
  // Entries whose view no longer exists go out together with this one.
  std::erase_if(openViews_, [this](const engine::Ref<AllViewTool>& v) { return !v || v.get() == this; });
  refreshFlags();
  emitView(gameObject(), false);
}

void AllViewTool::refreshFlags() {
  std::erase_if(openViews_, [](const engine::Ref<AllViewTool>& v) { return !v; });
  bool view = false, sonView = false, stopsGame = false;
  for (auto& v : openViews_) {
    sonView = sonView || v->isSonView;
    view = view || !v->isSonView;
    // Only a non-son view can stop the game: a son view with isStopGame set, open alone, leaves
    // the time scale at 1.
    stopsGame = stopsGame || (!v->isSonView && v->isStopGame);
  }
  StartSceneCtr::haveViewNow = view;
  StartSceneCtr::haveSonViewNow = sonView;
  engine::World::get().setTimeScale(stopsGame ? 0 : 1);
}

AllViewTool* AllViewTool::topmost() {
  for (auto it = openViews_.rbegin(); it != openViews_.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}

bool AllViewTool::isTopmost(const engine::GameObject* view) {
  auto* tool = view ? view->getComponent<AllViewTool>() : nullptr;
  // An object without an AllViewTool passes, as does null, so a caller such as WinViewCTR still
  // gets Back when it carries no tool.
  return !tool || tool == topmost();
}

void AllViewTool::Update(float) {
  if (!isUseBackClose || this != topmost() || !engine::Input::get().backDown()) return;
  // Consumed before closing, because closing makes the view beneath topmost, and its own Update
  // could then act on the same press.
  engine::Input::get().consumeBack();
  CloseBtn();
}

void AllViewTool::describe(engine::ClassBuilder<AllViewTool>& c) {
  c.field("isStopGame", &AllViewTool::isStopGame)
      .field("isSonView", &AllViewTool::isSonView)
      .field("isUseBackClose", &AllViewTool::isUseBackClose)
      .method("CloseBtn", &AllViewTool::CloseBtn);
}
NOGGLE_COMPONENT(AllViewTool)

// --- WinViewCTR ---

void WinViewCTR::Start() {
  // The bulb's home is read once. Reading it again during a flight would record a point on the
  // way, and ActDp would later put the bulb back there.
  if (dp && !tookDpPosition_) v3 = dp->worldPosition();
  tookDpPosition_ = true;
}

void WinViewCTR::OnEnable() {
  insdance = this;
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlaySoundWin();
  int level = GameState::chosenLevel;
  analytics::logEvent(localization::isSpanish() ? "NewLevelPassed_ES" : "NewLevelPassed", analytics::levelGroupParam(level));
  bool usedHint = GameSenceCtr::instance && GameSenceCtr::instance->isUseHint;
  // The level number is the parameter's name and the hint use its value, so level 12 passed with a
  // hint sends "12" = "1".
  analytics::logEvent("UseTips", {{std::to_string(level), usedHint ? "1" : "0"}});
}

void WinViewCTR::OnDisable() {
  // Closing settles the rewards at once, so hintsArriving() does not keep counting a flight nobody
  // can see.
  landRewards();
  if (framework::ControlSound::instance) framework::ControlSound::instance->StopSoundWin();
  ads::onWinViewClosed();
}

void WinViewCTR::OnDestroy() {
  if (insdance == this) insdance = nullptr;
}

void WinViewCTR::Update(float) {
  // A view over it (the apology, a playing video, a rating view) takes the Back key first.
  if (!AllViewTool::isTopmost(gameObject()) || !engine::Input::get().backDown()) return;
  engine::Input::get().consumeBack();
  Next();
}

void WinViewCTR::Next() {
  // chosenLevel rises on each pass through here, so a repeated call on a closed view would skip a
  // level.
  if (!gameObject()->activeSelf()) return;
  ++GameState::chosenLevel;
  // Past the last level nothing loads: with maxLevel 30, chosenLevel becomes 31 and the
  // coming-soon view opens if there is one.
  if (GameState::chosenLevel > GameState::maxLevel) {
    auto* views = GameSenceViewCtr::instance;
    if (views && views->comingSoonView) views->comingSoonView->setActive(true);
  } else if (GameSenceCtr::instance) {
    GameSenceCtr::instance->LoadLevel(GameState::chosenLevel);
  }
  gameObject()->setActive(false);
}

void WinViewCTR::ActDp() {
  ++hintsInFlight_;
  // Without a bulb or a target there is no flight to wait for, so the reward counts as landed
  // immediately.
  if (!dp || !targetDp) {
    landRewards();
    return;
  }
  dp->setActive(true);
  // The callback holds Refs and tests them, since the view or the bulb may be gone before the half
  // second ends.
  engine::Ref<WinViewCTR> self(this);
  engine::Ref<engine::GameObject> item = dp;
  engine::Vec3 home = v3;
  // Unscaled, so the bulb keeps flying while an open view holds the time scale at 0.
  engine::tween::moveWorld(dp.get(), targetDp->worldPosition(), 0.5f).unscaled().onComplete([self, item, home] {
    if (self) self->landRewards();
    if (!item) return;
    item->setActive(false);
    item->setWorldPosition(home);
  });
}

// Clears the whole count, not one: with two bulbs under way, the first landing releases both.
void WinViewCTR::landRewards() { hintsInFlight_ = 0; }

int WinViewCTR::hintsArriving() { return insdance ? insdance->hintsInFlight_ : 0; }

void WinViewCTR::describe(engine::ClassBuilder<WinViewCTR>& c) {
  c.field("dp", &WinViewCTR::dp).field("targetDp", &WinViewCTR::targetDp).method("Next", &WinViewCTR::Next).method("ActDp", &WinViewCTR::ActDp);
}
NOGGLE_COMPONENT(WinViewCTR)

// --- hint displays ---

class HintCtr : public engine::Component {
 public:
  engine::Ref<engine::GameObject> add, dp, dp2;
  void Update(float) override {
    bool paid = GameSenceCtr::instance && GameSenceCtr::instance->isUseHint;
    if (dp) dp->setActive(!paid);
    if (dp2) dp2->setActive(paid);
    // The add mark needs both an empty balance and a level whose hint is not yet in use.
    if (add) add->setActive(!paid && GameState::hint.GetValue() <= 0);
  }
  static void describe(engine::ClassBuilder<HintCtr>& c) {
    c.field("add", &HintCtr::add).field("dp", &HintCtr::dp).field("dp2", &HintCtr::dp2);
  }
};
NOGGLE_COMPONENT(HintCtr)

class HintCountCtr : public engine::Component {
 public:
  engine::Ref<engine::Text> hintCount;
  void Awake() override {
    // An unset reference falls back to the Text on the same object.
    if (!hintCount) hintCount = gameObject()->getComponent<engine::Text>();
  }
  void Update(float) override {
    if (hintCount) hintCount->text = std::to_string(GameState::hint.GetValue());
  }
  static void describe(engine::ClassBuilder<HintCountCtr>& c) { c.field("hintCount", &HintCountCtr::hintCount); }
};
NOGGLE_COMPONENT(HintCountCtr)

// Says how many hints an action needs while the balance is short of them, and nothing otherwise.
// The texts may name the need as {need} and the balance as {have}.
class HintNeedTxt : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  int need = 2;
  std::string english, spanish;
  void Awake() override {
    if (!text) text = gameObject()->getComponent<engine::Text>();
  }
  void Update(float) override {
    if (!text) return;
    int have = GameState::hint.GetValue();
    // With need at 2, a balance of 1 shows the filled-in text and a balance of 2 blanks it.
    text->text = have >= need ? "" : filledIn(localization::isSpanish() ? spanish : english, have);
  }
  static void describe(engine::ClassBuilder<HintNeedTxt>& c) {
    c.field("text", &HintNeedTxt::text).field("need", &HintNeedTxt::need).field("english", &HintNeedTxt::english).field("spanish", &HintNeedTxt::spanish);
  }

 private:
  std::string filledIn(std::string words, int have) const {
    replaceAll(words, "{need}", std::to_string(need));
    replaceAll(words, "{have}", std::to_string(have));
    return words;
  }
  static void replaceAll(std::string& words, const std::string& name, const std::string& value) {
    // The search resumes after the inserted value, so a value that contained the name itself could
    // not make the loop run forever.
    for (size_t at = words.find(name); at != std::string::npos; at = words.find(name, at + value.size()))
      words.replace(at, name.size(), value);
  }
};
NOGGLE_COMPONENT(HintNeedTxt)

class GemTxt : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  std::string spaceCount;
  void OnEnable() override {
    // Written only on enabling, so later balance changes appear at the next enable. A balance of 4
    // gives the prefix followed by "X4".
    if (text) text->text = spaceCount + "X" + std::to_string(GameState::hint.GetValue());
  }
  static void describe(engine::ClassBuilder<GemTxt>& c) { c.field("text", &GemTxt::text).field("spaceCount", &GemTxt::spaceCount); }
};
NOGGLE_COMPONENT(GemTxt)

}  // namespace core
