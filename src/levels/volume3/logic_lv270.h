#pragma once
// Level 270: eight places and some pieces (LogicLv270Drag) that can be dropped into them and moved again. The
// holder keeps which places are taken; the level is won the moment exactly places 1, 2, 5 and 6 are taken,
// whether a piece has just come in or a surplus one has just been taken out. Once every piece sits in a place
// and the pattern is still wrong, the holder shakes with the wrong sound: the player sees it is not that one.
#include <array>
#include <vector>

#include "engine/reflect.h"

namespace levels {

class LogicLv270Drag;

class LogicLv270 : public engine::Component {
 public:
  static constexpr int kPlaces = 8;

  std::vector<engine::Ref<engine::GameObject>> endps;    // the free places; a taken place's entry is empty
  std::vector<engine::Ref<LogicLv270Drag>> dms;          // the pieces
  std::vector<engine::Ref<engine::GameObject>> endpOri;  // the same places, never changed
  engine::Ref<engine::GameObject> t;                     // success mark

  std::array<int, kPlaces> arr{};  // 1 taken, 0 free
  static constexpr std::array<int, kPlaces> answer{0, 1, 1, 0, 0, 1, 1, 0};

  void Start() override;
  void MoveIn(int index);
  void MoveOut(int index, bool isNeedCheckEnd);
  bool won() const { return won_; }
  // The place in endpOri that `place` is, or -1.
  int placeIndex(const engine::GameObject* place) const;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv270>& c);

 private:
  void shareFreePlaces();
  void checkEnd();
  bool everyPieceSeated() const;
  bool won_ = false;
};

}  // namespace levels
