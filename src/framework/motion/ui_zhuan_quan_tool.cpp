/*
 * Turns the object about z at a frame-independent rate: perSecond 0.5 over a 0.1 s frame adds 18
 * degrees.
 */
#include "framework/motion/ui_zhuan_quan_tool.h"

namespace framework {

void UIZhuanQuanTool::Update(float dt) { gameObject()->localEuler.z += perSecond * 360.0f * dt; }

void UIZhuanQuanTool::describe(engine::ClassBuilder<UIZhuanQuanTool>& c) {
  c.field("perSecond", &UIZhuanQuanTool::perSecond);
}
NOGGLE_COMPONENT(UIZhuanQuanTool)

}  // namespace framework
