#pragma once
// Darts at a turning target (level 54): each tap throws the next dart; it flies to the landing point and sticks
// in the target, turning with it. A dart that lands within 0.2 world units of another restarts the level;
// all darts in with room between them win. Level 80 mode: spreading two fingers once enlarges the target.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv54 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> fbs;  // the darts, in throwing order, each with a button
  engine::Ref<engine::GameObject> bz;                // the target
  engine::Ref<engine::GameObject> p;                 // where a dart lands
  engine::Ref<engine::Text> count;                   // the darts left
  engine::Ref<engine::GameObject> t, _false;
  bool isLv80 = false;
  std::string grow;  // level 80: sound effect heard as the target grows

  void Start() override;
  void Update(float dt) override;
  void FbBtn();
  void CheckEnd();
  void win();
  void lose();
  static void describe(engine::ClassBuilder<LogicLv54>& c);

 private:
  void showLeft(int left);
  void landed(engine::GameObject* dart, bool last);
  bool anyTwoTouch() const;
  void fail();
  void watchSpread();
  void enlarge();
  int index = 0;  // darts thrown
  bool shotCheck = false;
  bool over = false;
  bool haveDoBig = false;
  engine::Vec3 oldPosition1, oldPosition2;
};

}  // namespace levels
