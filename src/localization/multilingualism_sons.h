#pragma once
// Translates a view's texts and pictures to the current language, and keeps them in step with switches.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "localization/text_tables.h"

namespace localization {

class MultilingualismSons : public engine::Component {
 public:
  whereTxt wt = whereTxt::settingView;
  std::vector<engine::Ref<engine::Text>> Txts;
  bool b = false;
  bool isNeedImg = false;
  std::vector<engine::Ref<engine::Image>> imgs;
  std::vector<engine::SpriteRef> sSpanish;
  std::vector<engine::SpriteRef> sEnglish;

  void OnEnable() override;
  void OnDisable() override;
  static void describe(engine::ClassBuilder<MultilingualismSons>& c);

 private:
  void takeAuthoredContent();
  void apply();
  int listener_ = 0;
};

// Shows the English or the Spanish variant of a level's object.
class MultilingualismLevelCtr : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gEnglish, gSpanish;
  void Start() override;
  static void describe(engine::ClassBuilder<MultilingualismLevelCtr>& c);
};

class MoreLgLvTool : public engine::Component {
 public:
  engine::Ref<engine::GameObject> en, es;
  void Start() override;
  static void describe(engine::ClassBuilder<MoreLgLvTool>& c);
};

}  // namespace localization
