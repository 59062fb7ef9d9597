/*
 * Runs the level-selection scene: it preloads the game scene, fills a recycling grid with level
 * cells and hands over to the game when a cell's Level method runs. The grid gives each cell its
 * number, and the cell works out from the stored progress whether it is passed, current or locked.
 * Choosing a cell stores its number in GameState::chosenLevel before the controller lets the
 * waiting scene activate. Cells reach the controller through its static instance pointer.
 */
#include "core/select_level_sence_ctr.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/start_scene_ctr.h"
#include "engine/input.h"
#include "engine/platform.h"

namespace core {

void SelectLevelSenceCtr::OnEnable() {
  // With isCt set, the controller neither registers itself nor preloads, and Update leaves the
  // hint display alone.
  if (isCt) return;
  instance = this;
  // Activation is held back here, so the loaded scene waits until PlayChosenLevel sets the flag.
  async = engine::World::get().loadSceneAsync(2, false);
}

void SelectLevelSenceCtr::OnDestroy() {
  // Another controller may have registered since, and its pointer must survive this one's end.
  if (instance == this) instance = nullptr;
}

void SelectLevelSenceCtr::Quit() { engine::platform::quitApplication(); }

void SelectLevelSenceCtr::PlayChosenLevel() {
  // A controller whose OnEnable returned early has no load yet, so one starts here.
  if (!async) async = engine::World::get().loadSceneAsync(2, false);
  async->allowSceneActivation = true;
}

void SelectLevelSenceCtr::Update(float) {
  if (!isCt && hintCount) {
    int balance = GameState::hint.GetValue();
    if (hintAdd) hintAdd->setActive(balance == 0);
    // A balance of 3 reads "x3"; at 0 the text is blank and hintAdd shows instead.
    hintCount->text = balance == 0 ? "" : "x" + std::to_string(balance);
  }
  // The flags come from AllViewTool::refreshFlags, so while a view is open Back does not open the
  // quit view.
  if (!StartSceneCtr::haveViewNow && !StartSceneCtr::haveSonViewNow && engine::Input::get().backDown()) open(quitView);
}

void SelectLevelSenceCtr::describe(engine::ClassBuilder<SelectLevelSenceCtr>& c) {
  c.field("settingView", &SelectLevelSenceCtr::settingView)
      .field("ADSView", &SelectLevelSenceCtr::ADSView)
      .field("quitView", &SelectLevelSenceCtr::quitView)
      .field("dayGiftView", &SelectLevelSenceCtr::dayGiftView)
      .field("hintAdd", &SelectLevelSenceCtr::hintAdd)
      .field("hintCount", &SelectLevelSenceCtr::hintCount)
      .field("isCt", &SelectLevelSenceCtr::isCt)
      .method("SettingButton", &SelectLevelSenceCtr::SettingButton)
      .method("ADSBtn", &SelectLevelSenceCtr::ADSBtn)
      .method("ShowDayGiftView", &SelectLevelSenceCtr::ShowDayGiftView)
      .method("Quit", &SelectLevelSenceCtr::Quit);
}
NOGGLE_COMPONENT(SelectLevelSenceCtr)

// One level cell.
class SelectLevel : public engine::Component {
 public:
  int level = 0;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Image> lvlImg;
  engine::SpriteRef passedImg, passingImg, unpassImg;
  engine::Ref<engine::GameObject> pass, hintPass, playing, locked;
  engine::Ref<engine::Button> button;

  void SetData(int n) {
    level = n;
    // Pads to two digits: 7 becomes "07", 12 stays "12".
    if (txtLevel) txtLevel->text = (n < 10 ? "0" : "") + std::to_string(n);
    int current = levelPlaying();
    // With level 5 current, 4 is passed and 6 is locked.
    bool passed = n < current, isCurrent = n == current;
    if (lvlImg) lvlImg->sprite = passed ? passedImg : isCurrent ? passingImg : unpassImg;
    if (button) button->interactable = passed || isCurrent;
    if (txtLevel && (passed || isCurrent)) txtLevel->gameObject()->setActive(true);
    // A missing key reads as 0, an ordinary pass. Exactly one of the four markers below is shown
    // for a given level.
    bool skipped = passed && plainStore().getInt(levelHintPassKey(n), 0) == 1;
    setShown(pass, passed && !skipped);
    setShown(hintPass, skipped);
    setShown(playing, isCurrent);
    setShown(locked, !passed && !isCurrent);
  }

  void Level() {
    // Stored first, so the choice is in place when the game scene takes over.
    GameState::chosenLevel = level;
    if (SelectLevelSenceCtr::instance) SelectLevelSenceCtr::instance->PlayChosenLevel();
    else engine::World::get().loadSceneAsync(2);
  }

  static void describe(engine::ClassBuilder<SelectLevel>& c) {
    c.field("txtLevel", &SelectLevel::txtLevel)
        .field("lvlImg", &SelectLevel::lvlImg)
        .field("passedImg", &SelectLevel::passedImg)
        .field("passingImg", &SelectLevel::passingImg)
        .field("unpassImg", &SelectLevel::unpassImg)
        .field("pass", &SelectLevel::pass)
        .field("hintPass", &SelectLevel::hintPass)
        .field("playing", &SelectLevel::playing)
        .field("locked", &SelectLevel::locked)
        .field("button", &SelectLevel::button)
        .method("SetData", &SelectLevel::SetData)
        .method("Level", &SelectLevel::Level);
  }

 private:
  static void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
  }
};
NOGGLE_COMPONENT(SelectLevel)

// The grid: rows of two cells over a recycling list, opened on the row of the current level.
class LevelGridCtr : public engine::Component {
 public:
  engine::Ref<engine::ScrollList> list;

  void Start() override {
    if (!list) return;
    // Rounds up, so 7 levels get 4 rows.
    list->rowCount = (GameState::maxLevel + 1) / 2;
    list->fillRow = [](engine::GameObject* row, int r) {
      row->setName("Row" + std::to_string(r));  // scripts and diagnostics name rows by their place
      std::vector<SelectLevel*> cells;
      for (auto& ch : row->children())
        if (auto* cell = ch->getComponent<SelectLevel>()) cells.push_back(cell);
      // The row's first cell in the list shows the even level; where each cell sits is the row's own layout.
      if (cells.size() >= 2) {
        // Row 0 holds levels 2 and 1, row 3 holds 8 and 7.
        cells[0]->SetData(2 * r + 2);
        cells[1]->SetData(2 * r + 1);
      }
    };
    list->rebuild();
    // The clamp keeps the offset on the last row once the current level passes maxLevel. Levels 7
    // and 8 both give (n - 1) / 2 = 3, three row heights down.
    int n = std::min(levelPlaying(), GameState::maxLevel);
    list->setOffset(list->rowHeight * ((n - 1) / 2));
  }

  static void describe(engine::ClassBuilder<LevelGridCtr>& c) { c.field("list", &LevelGridCtr::list); }
};
NOGGLE_COMPONENT(LevelGridCtr)

}  // namespace core
