/*
 * Runs a level from loading to a win or a skip. LoadLevel is the hub: the first start, a replay, a
 * language change, a skip and a test jump go through it, and it swaps the level object, texts,
 * number and hint state together. GameState::chosenLevel is the shared level; HintPass moves it
 * on, while Win only records progress and leaves it alone. Views open through
 * GameSenceViewCtr::instance and level objects come from ContrastTestCtr::instance, and either may
 * be null. Writes to the stores that belong together sit inside one StoreChange.
 */
#include "core/game_sence_ctr.h"

#include <cstdlib>

#include "analytics/analytics_events.h"
#include "analytics/milestones.h"
#include "core/game_sence_view_ctr.h"
#include "core/game_state.h"
#include "core/stores.h"
#include "core/start_scene_ctr.h"
#include "core/views.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/templates.h"
#include "engine/world.h"
#include "localization/multilingualism_ctr.h"

namespace core {

namespace {
// HintPass tests the balance against this value and recordSkip spends the same value, so a skip
// with exactly 2 hints leaves 0 and never a negative balance.
constexpr int kSkipCost = 2;
}  // namespace

void GameSenceCtr::Start() {
  instance = this;
  bool testBuild = ContrastTestCtr::instance && ContrastTestCtr::instance->isGameTest;
  if (testBtns) testBtns->setActive(testBuild);
  LoadLevel(GameState::chosenLevel);
  // The listener holds a Ref and tests it, so a language change that arrives after this controller
  // is gone does nothing.
  engine::Ref<GameSenceCtr> self(this);
  languageListener_ = localization::MultilingualismCtr::addListener([self] {
    if (self) self->reloadForLanguage();
  });
  recordVersionOnFirstPlay();
}

// With an unchanged level LoadLevel treats this as a restart: isTryManyTimes becomes true and a
// paid hint stays paid.
void GameSenceCtr::reloadForLanguage() { LoadLevel(GameState::chosenLevel); }

void GameSenceCtr::OnDisable() {
  // 0 means no registration, so a second disable removes nothing.
  if (languageListener_) localization::MultilingualismCtr::removeListener(languageListener_);
  languageListener_ = 0;
}

void GameSenceCtr::OnDestroy() {
  // Clears the pointer only if it is still ours; another controller may have started and taken it
  // over already.
  if (instance == this) instance = nullptr;
}

void GameSenceCtr::recordVersionOnFirstPlay() {
  // A stored 0 counts as not recorded, so once a nonzero version is saved, later starts on level 1
  // keep it.
  if (GameState::chosenLevel != 1 || plainStore().getFloat("version", 0) != 0) return;
  const std::string& version = engine::platform::device().appVersion;
  // strtof reads only the leading number: "1.4.2" is stored as 1.4, while the log line shows the
  // full text.
  plainStore().setFloat("version", std::strtof(version.c_str(), nullptr));
  engine::log::info("version " + version);
}

std::string GameSenceCtr::GetISOCountryCode() {
  const std::string& code = engine::platform::device().networkCountry;
  return code.empty() ? "unknown" : code;
}

// The order matters: the text record decides isInPreparation, which in turn decides the buttons
// and which object placeLevelObject puts in. The old object goes first, so gamePrefab stays null
// if nothing new can be placed.
void GameSenceCtr::LoadLevel(int level) {
  auto* views = GameSenceViewCtr::instance;
  if (views && views->comingSoonView) views->comingSoonView->setActive(false);
  if (gamePrefab) engine::World::get().destroy(gamePrefab.get());
  gamePrefab = nullptr;
  // lastLevel starts at 0, so the first load of a real level is not a reload. A reload leaves
  // isUseHint as it was; another level takes it from the store.
  bool reload = level == lastLevel;
  if (reload) {
    isTryManyTimes = true;
  } else {
    lastLevel = level;
    isUseHint = restorePaidHint(level);
    isTryManyTimes = false;
  }
  if (views && views->cantClick) views->cantClick->setActive(false);
  // loadTextRecord reads chosenLevel while the other steps take the parameter, so both are brought
  // down: 333 with maxLevel 332 becomes 332 in both.
  if (GameState::chosenLevel > GameState::maxLevel) {
    GameState::chosenLevel = GameState::maxLevel;
    level = GameState::maxLevel;
  }
  openRatingViewIfDue(level);
  bool hasText = loadTextRecord();
  SetLevelText(level);
  // Text and template are both required. With either absent the level counts as in preparation and
  // offers no hint or skip.
  isInPreparation = !hasText || !ContrastTestCtr::instance || !ContrastTestCtr::instance->hasTemplate(level);
  for (auto& button : hintAndSkipBtns)
    if (button) button->setActive(!isInPreparation);
  placeLevelObject(level);
  // A reload emits "restart" first and then "level"; a first visit emits only "level".
  if (reload) engine::events::emit({{"event", "restart"}, {"level", level}});
  engine::events::emit({{"event", "level"}, {"level", level}});
}

// A level still in preparation gets the "coming soon" object, which can be neither won nor failed.
void GameSenceCtr::placeLevelObject(int level) {
  if (!ContrastTestCtr::instance || !Gaming) return;
  auto obj = isInPreparation ? ContrastTestCtr::preparationObj() : ContrastTestCtr::instance->GetLvObj(level);
  obj->localScale = {0.95f, 0.95f, 0.95f};
  engine::GameObject* placed = Gaming->addChild(std::move(obj));
  placed->setLocalPosition({0, 0, 0});
  if (level == 25 || level == 137 || level == 185) placed->setOffsets({0, 0}, {0, 0});
  gamePrefab = placed;
}

// The hint paid for on an earlier visit to this level (before leaving to the grid or quitting) is still paid;
// playing any other level forgets it.
bool GameSenceCtr::restorePaidHint(int level) {
  // With 12 stored, entering 12 returns true and the hint opens free. Entering 13 writes 0 and
  // returns false, so a later return to 12 costs a hint again.
  int paid = plainStore().getInt(kHintPaidLevelKey, 0);
  if (paid != 0 && paid != level) plainStore().setInt(kHintPaidLevelKey, 0);
  return paid == level;
}

void GameSenceCtr::openRatingViewIfDue(int level) {
  auto* views = GameSenceViewCtr::instance;
  // This runs on every LoadLevel, so replaying a due level asks again until "rate" is set.
  if (!views || encryptedStore().getBool("rate", false)) return;
  if (level == 5) {
    views->RateView();
    return;
  }
  // Level 5 has already returned with the common view; only 15, 25 and 50 choose by country. A
  // test build matches "cn" in place of "in".
  if (level != 15 && level != 25 && level != 50) return;
  bool testBuild = ContrastTestCtr::instance && ContrastTestCtr::instance->isGameTest;
  if (GetISOCountryCode() == (testBuild ? "cn" : "in")) views->RateViewIndia();
  else views->RateView();
}

// Empty fields are kept and the result has at least one entry: "a*b*" gives "a", "b" and "", and
// an empty record gives one empty field.
std::vector<std::string> textRecordFields(const std::string& record) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t star = record.find('*', start);
    fields.push_back(record.substr(start, star == std::string::npos ? std::string::npos : star - start));
    if (star == std::string::npos) return fields;
    start = star + 1;
  }
}

bool GameSenceCtr::loadTextRecord() {
  bool spanish = localization::isSpanish();
  std::string path = levelTextPath(GameState::chosenLevel, spanish);
  auto text = engine::Resources::get().readText(path);
  valueData = text ? textRecordFields(*text) : std::vector<std::string>{};
  // Three fields are enough even if some are empty, so "question*hint*" is usable with an empty
  // pass text. Otherwise the placeholder texts fill valueData, which keeps indexes 0 to 2 below
  // valid.
  bool usable = valueData.size() >= 3;
  if (!usable) {
    // Only a malformed record is logged; an absent one quietly means the level is not ready.
    if (text) engine::log::errorOnce(path + ": a level text needs question*hint*pass text");
    valueData = spanish ? std::vector<std::string>{"¡Este nivel llega pronto!", "Aún lo estamos construyendo.", ""}
                        : std::vector<std::string>{"This level is coming soon!", "It is still being built.", ""};
  }
  if (textQ) textQ->text = valueData[0];
  if (textH) textH->text = valueData[1];
  if (textP) textP->text = valueData[2];
  return usable;
}

void GameSenceCtr::SetLevelText(int level) {
  if (isCt) {
    if (ctUILvText) ctUILvText->text = "No." + std::to_string(level);
    return;
  }
  auto showGroup = [&](int digits) {
    if (Level_1) Level_1->setActive(digits == 1);
    if (Level_2) Level_2->setActive(digits == 2);
    if (Level_3) Level_3->setActive(digits == 3);
  };
  // Level 254 shows no number: 0 matches none of the digit groups, so all three are hidden.
  if (level == 254) {
    showGroup(0);
    return;
  }
  // Each digit picks its sprite from nums by value. Level 57 shows the two-digit group, with
  // nums[5] in level_2_1 and nums[7] in level_2_2.
  std::string digits = std::to_string(level);
  std::vector<engine::Ref<engine::Image>> images;
  if (digits.size() == 1) images = {level_1_1};
  else if (digits.size() == 2) images = {level_2_1, level_2_2};
  else if (digits.size() == 3) images = {level_3_1, level_3_2, level_3_3};
  else return;
  showGroup(static_cast<int>(digits.size()));
  for (size_t i = 0; i < images.size(); ++i) {
    size_t d = static_cast<size_t>(digits[i] - '0');
    // A missing image or a nums list that is too short leaves that digit as it was, without
    // stopping the others.
    if (!images[i] || d >= nums.size()) continue;
    images[i]->sprite = nums[d];
    images[i]->SetNativeSize();
  }
}

void GameSenceCtr::Update(float) {
  if (!hintCount) return;
  // Hints still arriving are held back from the display: 5 stored with 2 arriving shows "x3".
  // HintBtn and HintPass test the stored 5, not the number shown.
  int balance = GameState::hint.GetValue() - WinViewCTR::hintsArriving();
  if (isCt) {
    hintCount->text = std::to_string(balance);
    return;
  }
  if (hintAdd) hintAdd->setActive(balance == 0);
  hintCount->text = balance == 0 ? "" : "x" + std::to_string(balance);
}

void GameSenceCtr::Replay() { LoadLevel(GameState::chosenLevel); }

void GameSenceCtr::HintBtn() {
  auto* views = GameSenceViewCtr::instance;
  // The hint of this level is already paid for, so it opens again without charge.
  if (isUseHint) {
    if (views) views->HintBtn();
    return;
  }
  if (GameState::hint.GetValue() <= 0) {
    if (views) views->ADSBtn();  // no hints left: the button offers a video for one
    return;
  }
  {
    StoreChange paid;  // the hint spent and the level it was spent on
    GameState::hint.ChangeValue(-1);
    plainStore().setInt(kHintPaidLevelKey, GameState::chosenLevel);
  }
  if (views) views->HintBtn();
  isUseHint = true;
  // Attempts are counted afresh from the hint, so recordSkip reports "ManyErrors" after a hint
  // only if the level was reloaded since.
  isTryManyTimes = false;
}

void GameSenceCtr::HintPass(engine::GameObject* g) {
  if (GameState::hint.GetValue() < kSkipCost) {
    // The skip view stays, saying how many hints a skip needs, under the offer of a video for one.
    if (auto* views = GameSenceViewCtr::instance) views->ADSBtn();
    return;
  }
  // Must come before the increment, because recordSkip takes chosenLevel as the level being
  // skipped.
  recordSkip();
  ++GameState::chosenLevel;
  auto* views = GameSenceViewCtr::instance;
  // Skipping level 332 makes chosenLevel 333: the coming-soon view opens and no level is loaded.
  if (GameState::chosenLevel > GameState::maxLevel) {
    if (views && views->comingSoonView) views->comingSoonView->setActive(true);
  } else {
    LoadLevel(GameState::chosenLevel);
  }
  if (g) g->setActive(false);
}

// The hints spent and the level passed are one change: a kill in the middle keeps both or neither.
void GameSenceCtr::recordSkip() {
  StoreChange skip;
  GameState::hint.ChangeValue(-kSkipCost);
  const char* event = isTryManyTimes ? (isUseHint ? "UseTipsTapSkip_ManyErrors" : "TapSkip_ManyErrors")
                                     : (isUseHint ? "UseTipsTapSkip_Direct" : "TapSkip_Direct");
  analytics::logEvent(event, analytics::levelGroupParam(GameState::chosenLevel));
  GameState::lvPassCount.ChangeValue(1);
  analytics::MilestoneEvent();
  // Only a skip of the furthest level moves progress. With level_playing at 40, skipping 12 costs
  // hints and raises lvPassCount but leaves 40 and the skip mark of 12 untouched.
  if (GameState::chosenLevel == levelPlaying()) {
    plainStore().setInt(kLevelPlayingKey, GameState::chosenLevel + 1);
    plainStore().setInt(levelHintPassKey(GameState::chosenLevel), 1);
  }
}

void GameSenceCtr::Win() {
  StoreChange win;
  // A real win clears the mark that an earlier skip of this level left.
  plainStore().setInt(levelHintPassKey(GameState::chosenLevel), 0);
  GameState::lvPassCount.ChangeValue(1);
  analytics::MilestoneEvent();
  // Replaying an old level never lowers progress: with level_playing at 40, winning 40 stores 41
  // and winning 12 leaves 40.
  if (GameState::chosenLevel >= levelPlaying()) plainStore().setInt(kLevelPlayingKey, GameState::chosenLevel + 1);
  engine::events::emit({{"event", "win"}, {"level", GameState::chosenLevel}});
}

void GameSenceCtr::ButtonBactToSelectLevel() { engine::World::get().loadSceneAsync(1); }

void GameSenceCtr::TestAdd20HintBtn() { GameState::hint.ChangeValue(20); }

void GameSenceCtr::TestGo() {
  if (!input) return;
  const std::string& text = input->text();
  char* end = nullptr;
  long n = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number from 1 to maxLevel. "12a" stops at the "a" and is refused, and
  // a number too big for long comes back as the largest or smallest long and fails the range test.
  if (text.empty() || *end != '\0' || n < 1 || n > GameState::maxLevel) return;
  GameState::chosenLevel = static_cast<int>(n);
  if (GameState::chosenLevel >= levelPlaying()) plainStore().setInt(kLevelPlayingKey, GameState::chosenLevel + 1);
  LoadLevel(GameState::chosenLevel);
}

// The running state that LoadLevel sets, such as gamePrefab, lastLevel and isUseHint, is not
// registered here.
void GameSenceCtr::describe(engine::ClassBuilder<GameSenceCtr>& c) {
  c.field("isCt", &GameSenceCtr::isCt)
      .field("testBtns", &GameSenceCtr::testBtns)
      .field("Level_1", &GameSenceCtr::Level_1)
      .field("Level_2", &GameSenceCtr::Level_2)
      .field("Level_3", &GameSenceCtr::Level_3)
      .field("level_1_1", &GameSenceCtr::level_1_1)
      .field("level_2_1", &GameSenceCtr::level_2_1)
      .field("level_2_2", &GameSenceCtr::level_2_2)
      .field("level_3_1", &GameSenceCtr::level_3_1)
      .field("level_3_2", &GameSenceCtr::level_3_2)
      .field("level_3_3", &GameSenceCtr::level_3_3)
      .field("nums", &GameSenceCtr::nums)
      .field("hintAdd", &GameSenceCtr::hintAdd)
      .field("hintCount", &GameSenceCtr::hintCount)
      .field("Gaming", &GameSenceCtr::Gaming)
      .field("textQ", &GameSenceCtr::textQ)
      .field("textH", &GameSenceCtr::textH)
      .field("textP", &GameSenceCtr::textP)
      .field("ctUILvText", &GameSenceCtr::ctUILvText)
      .field("input", &GameSenceCtr::input)
      .field("hintAndSkipBtns", &GameSenceCtr::hintAndSkipBtns)
      .method("LoadLevel", &GameSenceCtr::LoadLevel)
      .method("Replay", &GameSenceCtr::Replay)
      .method("HintBtn", &GameSenceCtr::HintBtn)
      .method("HintPass", &GameSenceCtr::HintPass)
      .method("Win", &GameSenceCtr::Win)
      .method("ButtonBactToSelectLevel", &GameSenceCtr::ButtonBactToSelectLevel)
      .method("TestAdd20HintBtn", &GameSenceCtr::TestAdd20HintBtn)
      .method("TestGo", &GameSenceCtr::TestGo);
}
NOGGLE_COMPONENT(GameSenceCtr)

}  // namespace core
