#pragma once
// The game scene's modal views, the input shield, and turning a level's success into a recorded win.
#include "engine/reflect.h"

namespace core {

class GameSenceViewCtr : public engine::Component {
 public:
  inline static GameSenceViewCtr* instance = nullptr;
  inline static engine::GameObject* adsView = nullptr;
  engine::Ref<engine::GameObject> settingView, ADSView, quitView, hintView, passView, comingSoonView, cantClick;
  engine::Ref<engine::GameObject> hintImg, settingImg, WinView, rateView, rateViewIndia;

  void SettingButton() { open(settingView); }
  void ADSBtn() { open(ADSView); }
  void Quit() { open(quitView); }
  void HintBtn() { open(hintView); }
  void PassBtn() { open(passView); }
  void RateView() { open(rateView); }
  void RateViewIndia() { open(rateViewIndia); }
  void Win();
  void QuitViewBtn();
  void QuitViewBtnCt();

  void Awake() override;
  void Update(float) override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<GameSenceViewCtr>& c);

 private:
  static void open(const engine::Ref<engine::GameObject>& view) {
    if (view) view->setActive(true);
  }
};

// Supplies level objects and marks a test build.
class ContrastTestCtr : public engine::Component {
 public:
  inline static ContrastTestCtr* instance = nullptr;
  bool isGameTest = false;
  // A new instance of the level's template; the "in preparation" template where the level is missing or broken.
  std::unique_ptr<engine::GameObject> GetLvObj(int level);
  // Whether the level's template exists (in the current language's variant).
  bool hasTemplate(int level) const;
  static std::unique_ptr<engine::GameObject> preparationObj();
  void LoadScene(int index);
  void Awake() override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<ContrastTestCtr>& c);
};

// Resource paths of a level's template and text record.
std::string levelTemplatePath(int level, bool spanish);
std::string levelTextPath(int level, bool spanish);
inline const char* kPreparationTemplate = "LevelPrefab/preparation";

}  // namespace core
