#pragma once
// A pulsing scale: a plain pulse between two sizes, or the attention pattern of quick beats and slow breaths.
#include "engine/reflect.h"
#include "engine/tween.h"

namespace framework {

class GUIBigSmallChange : public engine::Component {
 public:
  float interval = 0;  // "间隔" in templates: one pulse, seconds
  float size1 = 0, size2 = 0;
  bool isTanHao = false;  // the attention pattern
  bool isCtDp = false;    // attention pattern with the slow breaths only
  engine::Tween t;        // the last scale move started

  void OnEnable() override;
  void OnDisable() override;
  static void describe(engine::ClassBuilder<GUIBigSmallChange>& c);

 private:
  // One step of the sequence: four moves, to `high`, `low`, `high`, `low`, each taking `move` seconds.
  struct Beat {
    float high, low, move;
    bool skipped;
  };
  Beat beatOf(int step) const;
  engine::Task pulse();
};

}  // namespace framework
