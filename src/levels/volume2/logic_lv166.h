#pragma once
// Level 166: three penalties. A highlight runs round six spots of the goal while the keeper sweeps from side to
// side; the ball tapped flies to the highlighted spot. A spot on the keeper's side (or one of the two middle
// spots) is saved and the level starts over. The third shot always ends wobbling on the line in front of the
// keeper: a quick swipe to either side, within 5 s, knocks it in.
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "levels/volume2/swipe_tracker.h"

namespace levels {

class LogicLv166 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> bs;        // the six spots, clockwise from the top left
  engine::SpriteRef b_tm, b_red, b_bai;              // spot idle, highlighted, scored
  engine::Ref<engine::GameObject> b;                 // the spots' frame, shown while shooting
  std::vector<engine::Ref<engine::GameObject>> bs2;  // per spot, the ball left on the line by the third shot
  std::vector<engine::Ref<engine::GameObject>> ps;   // per spot, shown when a shot is decided there
  engine::Ref<engine::GameObject> p;                 // the keeper
  engine::Ref<engine::GameObject> shootObj;          // the ball at rest
  engine::Ref<engine::GameObject> shootBall;         // the ball in flight
  std::vector<engine::Ref<engine::GameObject>> hs, ts;  // per shot, hidden and shown for a goal
  engine::Ref<engine::GameObject> jdt;               // the 5 s bar
  engine::Ref<engine::Image> jdtImg;
  engine::Ref<engine::GameObject> tru;               // success mark

  static constexpr int kSpots = 6;
  static constexpr float kSpotSeconds = 0.85f;
  static constexpr float kKeeperX = 250;
  static constexpr float kLineSeconds = 5;
  static constexpr float kSwipe = 0.5f;  // world units within the first second of a press
  // The wobble of the ball on the line, in UI units either way: big enough to be seen on a phone.
  static constexpr float kWobble = 6;

  void Awake() override;
  void Update(float dt) override;
  void ShootBtn();
  void d();
  void u();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv166>& c);

 private:
  void Start2();
  engine::Task spotCycle();
  engine::Task keeper();
  engine::Task wobble(engine::GameObject* ball);
  void landed();
  void lastShotOnTheLine();
  void knockIn(bool right);
  bool saved() const;
  void paintSpots();
  int time = 1;
  int index = 0;
  bool isPr = true;
  bool is3 = false;
  bool isDone = false;
  bool end_ = false;
  engine::Vec3 ballStart_;
  engine::Tween keeperMove_, flight_, bar_;
  SwipeTracker swipe_{SwipeTracker::Sweep::Signed};
};

}  // namespace levels
