#pragma once
// Level 126: a hanging object is moved about until something falls out of it (20 world units of travel, as
// level 10 counts it). Then two drops finish the scene: the fallen object is dropped on the figure, which
// changes and becomes draggable itself, and the figure dropped on its goal goes through, slides away and
// wins. Both drops are the DragMove drops of the template; this logic hears them in order.
#include "engine/reflect.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "framework/drag_move.h"
#include "levels/volume1/travelled_path.h"

namespace levels {

class LogicLv126 : public framework::DragMoveDropListener {
 public:
  engine::Ref<engine::GameObject> c;       // falls out once the path is long enough (inactive in the template)
  engine::Ref<engine::GameObject> father;  // its parent once out
  engine::Ref<engine::GameObject> cLanding;  // where it falls to; without one it stays where it came out
  engine::Ref<engine::Image> yg;           // shows yg1 at first, yg2 once c is out, yg3 at the win
  engine::SpriteRef yg1, yg2, yg3;
  engine::Ref<engine::Image> bj;           // the background: bj1, then bj2 at the win
  engine::SpriteRef bj1, bj2;
  engine::Ref<engine::GameObject> wk1, wk2, wk3;  // the figure before, after the first drop, going away
  engine::Ref<engine::GameObject> wk3endp;        // where wk3 slides to
  engine::Ref<engine::GameObject> jgb;            // hidden at the second drop (what stood in the way)
  engine::Ref<engine::GameObject> peek;           // the end of c showing, rising as the path grows
  float peekRise = 0;                             // UI units peek rises by the time c falls out
  engine::Ref<framework::DragMove> dm;            // off in the template; on after the first drop
  engine::Ref<engine::GameObject> t;              // success mark
  std::string dropSound;    // the effect played when c falls out
  std::string rattleSound;  // played every few world units of travel while c is still inside

  static constexpr float kPathToRelease = 20;  // world units
  static constexpr float kRattleEvery = 1.5f;    // world units of travel between two rattles
  static constexpr float kFall = 0.4f;         // seconds c takes to fall onto its landing
  static constexpr float kSlide = 0.6f;        // seconds wk3 takes to slide away

  void Start() override;
  void Update(float) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv126>& c);

 private:
  void onDrop() override;
  void release();
  void rattle(float travelled);
  void raisePeek(float travelled);
  void firstDrop();
  void secondDrop();
  void finish();

  TravelledPath path_;
  bool end = false;
  int index = 0;  // drops handled
  int rattles_ = 0;
  float peekStartY_ = 0;
};

}  // namespace levels
