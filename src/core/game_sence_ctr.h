#pragma once
// The game scene: loads the chosen level with its texts and number, and runs hints, skips and wins.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace core {

// The fields of a level text record, "question*hint*pass text", in order (a record may hold more).
std::vector<std::string> textRecordFields(const std::string& record);

class GameSenceCtr : public engine::Component {
 public:
  inline static GameSenceCtr* instance = nullptr;
  bool isCt = false;
  engine::Ref<engine::GameObject> testBtns;
  engine::Ref<engine::GameObject> gamePrefab;
  engine::Ref<engine::GameObject> Level_1, Level_2, Level_3;
  engine::Ref<engine::Image> level_1_1, level_2_1, level_2_2, level_3_1, level_3_2, level_3_3;
  std::vector<engine::SpriteRef> nums;
  engine::Ref<engine::GameObject> hintAdd;
  engine::Ref<engine::Text> hintCount;
  int lastLevel = 0;
  bool isTryManyTimes = false;
  bool isUseHint = false;
  engine::Ref<engine::GameObject> Gaming;
  std::vector<std::string> valueData;
  engine::Ref<engine::Text> textQ, textH, textP;
  engine::Ref<engine::Text> ctUILvText;
  engine::Ref<engine::InputField> input;
  // The hint and skip buttons: a level still in preparation (no template or text yet) offers neither.
  std::vector<engine::Ref<engine::GameObject>> hintAndSkipBtns;
  bool isInPreparation = false;

  void LoadLevel(int level);
  void Replay();
  void HintBtn();
  void HintPass(engine::GameObject* g);
  void Win();
  void ButtonBactToSelectLevel();
  void TestAdd20HintBtn();
  void TestGo();
  static std::string GetISOCountryCode();

  void Start() override;
  void Update(float) override;
  void OnDisable() override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<GameSenceCtr>& c);

 private:
  void openRatingViewIfDue(int level);
  bool loadTextRecord();  // false when the level has no usable text yet
  void placeLevelObject(int level);
  bool restorePaidHint(int level);
  void SetLevelText(int level);
  void reloadForLanguage();
  void recordVersionOnFirstPlay();
  void recordSkip();
  int languageListener_ = 0;
};

}  // namespace core
