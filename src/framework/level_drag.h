#pragma once
// The drag pattern of the pieces that carry their own drag logic: the piece follows the finger, and on release
// it either lands on a goal within maxDisdance and glides onto it, or misses and glides back. Each piece class
// says how it differs (LevelDrag::Rules) and what happens when it lands. The first volume's own pieces follow
// the same pattern without the cantClick shield.
#include "framework/drag_move_base.h"

namespace framework {

class LevelDrag : public DragLogic {
 public:
  bool isNeedMaxMin = false;
  float minx = 0, miny = 0, maxx = 0, maxy = 0;  // local units

  void Start() override;

 protected:
  // How a piece class differs from the plain pattern.
  struct Rules {
    bool raisesShield = true;         // a release puts cantClick up until it is settled
    bool enablesAfterRelease = true;  // EnableButton 0.1 s after every release
    bool marksRetry = false;          // a miss counts as a failed try
    bool oneFinger = false;           // drags with a second finger down are ignored, and so is a plain tap
    bool worldOrigin = false;         // the origin and the way back are world positions
    bool backLowersAtOnce = false;    // a miss lifts cantClick at once rather than when the piece is back
    bool keepsInBox = true;           // isNeedMaxMin applies
  };
  virtual Rules rules() const { return {}; }
  // The piece's own gate: while it is closed the piece ignores the finger.
  virtual bool reacts() const { return true; }
  // A drop on the goal, before any glide (endP is the goal that was hit).
  virtual void hit(const Reach&) {}
  // The piece has glided onto its goal. The plain arrival lifts cantClick and applies the marking and the win.
  virtual void arrive() { plainArrival(); }
  // The piece is back at its origin after a miss.
  virtual void backHome() {}

  // The endPs entry the last landing was judged on (-1 for the single endP), and that slot's picture shown
  // (the first one for the single endP).
  int landedEntry() const { return landedEntry_; }
  void showLandedSlot();
  void plainArrival();
  void lowerShield();     // cantClick down again, if this piece's release put it up
  void arrivalEffects();  // the isNeedMoveToEndClick marking and the isMoveToEndWin win
  void winAfterDrop();
  bool isDrag = false;

  void sendBack() override;
  void press(const engine::PointerEvent& e) override;
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;

  template <class T>
  static void describeLevelDrag(engine::ClassBuilder<T>& c) {
    describeShared(c);
    c.field("isNeedMaxMin", &LevelDrag::isNeedMaxMin)
        .field("minx", &LevelDrag::minx)
        .field("miny", &LevelDrag::miny)
        .field("maxx", &LevelDrag::maxx)
        .field("maxy", &LevelDrag::maxy)
        .check([](const LevelDrag& d, engine::SelfCheck& out) {
          if (d.isNeedMaxMin && (d.minx > d.maxx || d.miny > d.maxy))
            out.report("isNeedMaxMin", "the box has its minimum above its maximum (minx..maxx, miny..maxy)");
        });
  }

 private:
  void keepInBox();
  bool shieldUp_ = false;
  int landedEntry_ = -1;
};

}  // namespace framework
