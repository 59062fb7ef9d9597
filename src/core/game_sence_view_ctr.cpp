/*
 * Opens the game scene's views and supplies the level objects that GameSenceCtr places. Opening a
 * view only sets its object active, and an unset view is skipped. A win passes through
 * GameSenceCtr before its view appears. ContrastTestCtr turns level and language into one template
 * path, used both to test for a template and to build it, and falls back to the preparation
 * object. Both components publish a static instance in Awake and withdraw it in OnDestroy.
 */
#include "core/game_sence_view_ctr.h"

#include "core/game_sence_ctr.h"
#include "core/game_state.h"
#include "core/start_scene_ctr.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/templates.h"
#include "engine/world.h"
#include "localization/multilingualism_ctr.h"

namespace core {

void GameSenceViewCtr::Awake() {
  instance = this;
  adsView = ADSView.get();
}

void GameSenceViewCtr::OnDestroy() {
  // adsView is a plain pointer shared by the class, so it is dropped together with instance, and
  // only by the component that still owns both.
  if (instance == this) {
    instance = nullptr;
    adsView = nullptr;
  }
}

void GameSenceViewCtr::Win() {
  // The win is recorded before the view opens, so whatever the view reads on opening already
  // includes it.
  if (GameSenceCtr::instance) GameSenceCtr::instance->Win();
  open(WinView);
}

void GameSenceViewCtr::QuitViewBtn() { engine::World::get().loadSceneAsync(1); }
void GameSenceViewCtr::QuitViewBtnCt() { engine::platform::quitApplication(); }

void GameSenceViewCtr::Update(float) {
  // Back opens the quit view only when no other view is up and the input shield is off.
  if (StartSceneCtr::haveViewNow || StartSceneCtr::haveSonViewNow || (cantClick && cantClick->activeSelf())) return;
  if (engine::Input::get().backDown()) Quit();
}

void GameSenceViewCtr::describe(engine::ClassBuilder<GameSenceViewCtr>& c) {
  c.field("settingView", &GameSenceViewCtr::settingView)
      .field("ADSView", &GameSenceViewCtr::ADSView)
      .field("quitView", &GameSenceViewCtr::quitView)
      .field("hintView", &GameSenceViewCtr::hintView)
      .field("passView", &GameSenceViewCtr::passView)
      .field("comingSoonView", &GameSenceViewCtr::comingSoonView)
      .field("cantClick", &GameSenceViewCtr::cantClick)
      .field("hintImg", &GameSenceViewCtr::hintImg)
      .field("settingImg", &GameSenceViewCtr::settingImg)
      .field("WinView", &GameSenceViewCtr::WinView)
      .field("rateView", &GameSenceViewCtr::rateView)
      .field("rateViewIndia", &GameSenceViewCtr::rateViewIndia)
      .method("SettingButton", &GameSenceViewCtr::SettingButton)
      .method("ADSBtn", &GameSenceViewCtr::ADSBtn)
      .method("Quit", &GameSenceViewCtr::Quit)
      .method("HintBtn", &GameSenceViewCtr::HintBtn)
      .method("PassBtn", &GameSenceViewCtr::PassBtn)
      .method("RateView", &GameSenceViewCtr::RateView)
      .method("RateViewIndia", &GameSenceViewCtr::RateViewIndia)
      .method("Win", &GameSenceViewCtr::Win)
      .method("QuitViewBtn", &GameSenceViewCtr::QuitViewBtn)
      .method("QuitViewBtnCt", &GameSenceViewCtr::QuitViewBtnCt);
}
NOGGLE_COMPONENT(GameSenceViewCtr)

// --- ContrastTestCtr ---

std::string levelTemplatePath(int level, bool spanish) {
  std::string path = "LevelPrefab/" + std::to_string(level);
  // Only these two levels have a Spanish template: 226 gives "LevelPrefab/226es", while 225 gives
  // "LevelPrefab/225" in both languages.
  if (spanish && (level == 226 || level == 324)) path += "es";
  return path;
}

std::string levelTextPath(int level, bool spanish) {
  return std::string(spanish ? "LevelDataSpanish/" : "LevelData/") + std::to_string(level);
}

void ContrastTestCtr::Awake() {
  instance = this;
  // The device can turn test mode on but not off: a value already true stays true.
  isGameTest = isGameTest || engine::platform::device().testBuild;
}

void ContrastTestCtr::OnDestroy() {
  if (instance == this) instance = nullptr;
}

namespace {
std::string templatePathFor(int level) {
  if (level > GameState::maxLevel) level = 1;
  bool spanish = localization::isSpanish() && (GameState::chosenLevel == 226 || GameState::chosenLevel == 324);
  return levelTemplatePath(spanish ? GameState::chosenLevel : level, spanish);
}
}  // namespace

bool ContrastTestCtr::hasTemplate(int level) const { return engine::Templates::get().exists(templatePathFor(level)); }

// Never returns null. A template that exists but fails to build has its errors logged, then the
// preparation object takes its place.
std::unique_ptr<engine::GameObject> ContrastTestCtr::GetLvObj(int level) {
  std::string path = templatePathFor(level);
  auto& templates = engine::Templates::get();
  if (templates.exists(path)) {
    std::vector<std::string> errors;
    if (auto obj = templates.instantiate(path, errors)) return obj;
    for (auto& e : errors) engine::log::errorOnce(e);
  }
  return preparationObj();
}

std::unique_ptr<engine::GameObject> ContrastTestCtr::preparationObj() {
  std::vector<std::string> errors;
  auto obj = engine::Templates::get().instantiate(kPreparationTemplate, errors);
  for (auto& e : errors) engine::log::errorOnce(e);
  // The bare object is the last resort, because placeLevelObject uses the result without a null
  // test.
  return obj ? std::move(obj) : std::make_unique<engine::GameObject>("EmptyLevel");
}

void ContrastTestCtr::LoadScene(int index) { engine::World::get().loadScene(index); }

void ContrastTestCtr::describe(engine::ClassBuilder<ContrastTestCtr>& c) {
  c.field("isGameTest", &ContrastTestCtr::isGameTest).method("LoadScene", &ContrastTestCtr::LoadScene);
}
NOGGLE_COMPONENT(ContrastTestCtr)

}  // namespace core
