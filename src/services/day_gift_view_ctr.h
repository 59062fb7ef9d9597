#pragma once
// The daily gift view: seven day tiles, today's gift handed out the first time the view opens on a day.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace services {

class DayGiftViewCtr : public engine::Component {
 public:
  bool isInGameSence = false;  // this copy climbs the ladder itself (no DayAction in its scene)
  std::string actionName;
  bool isCt = false;           // compact layout: plain count, no flight, today keeps the current look
  int index = 1;
  bool isTake = false;
  std::vector<engine::Ref<engine::Image>> bg;
  engine::SpriteRef ylq, zlq, wlq;  // tile looks: taken, today, not yet taken
  std::vector<engine::Ref<engine::GameObject>> weiLingQu;
  std::vector<engine::Ref<engine::Image>> duiGou;
  std::vector<engine::Ref<engine::GameObject>> todays, days;
  std::vector<engine::Ref<engine::GameObject>> hints;
  engine::Ref<engine::GameObject> hintTarget;
  engine::Ref<engine::Text> hintCount;

  void OnClickButton();
  void OnEnable() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<DayGiftViewCtr>& c);

 private:
  enum class TileLook { Taken, Today, Waiting };
  void showBalance();
  void layOutTiles(bool giftTaken);
  void showTile(int day, TileLook look, bool ticked);
  void flyGiftToCounter(int day);
  void reportMissingTiles();
};

}  // namespace services
