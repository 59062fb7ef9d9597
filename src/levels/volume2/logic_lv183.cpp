/*
 * Lays a piece over the hint button and switches the button's raycastTarget according to where the
 * piece is dropped. Start takes the piece out of the level, so level_ is what still ties it there:
 * Update destroys the piece once that reference is empty, and OnDestroy gives the button back.
 */
#include "levels/volume2/logic_lv183.h"

#include "core/game_sence_view_ctr.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace levels {

namespace {
constexpr float kOffTheButton = 0.5f;  // world units from the hint button at which it works again
constexpr float kPlayAreaY = 400;      // level units above and below the middle that count as in the room
constexpr float kLv183FadeSeconds = 1;
}  // namespace

void LogicLv183::Start() {
  // Read before setParent, since afterwards the parent is the bar.
  level_ = gameObject()->parent();
  auto* view = core::GameSenceViewCtr::instance;
  if (view && view->hintImg) {
    hint_ = view->hintImg;
    gameObject()->setParent(hint_->parent(), true);
    gameObject()->setWorldPosition(hint_->worldPosition());
    blockHint(true);
  }
  LevelDrag::Start();
}

void LogicLv183::Update(float) {
  // The level was left or restarted: the piece goes with it.
  if (!level_ && !gameObject()->destroyPending()) engine::World::get().destroy(gameObject());
}

void LogicLv183::OnDestroy() { blockHint(false); }

void LogicLv183::blockHint(bool blocked) {
  if (!hint_) return;
  if (auto* image = hint_->getComponent<engine::Image>()) image->raycastTarget = !blocked;
}

void LogicLv183::release() {
  if (end || !isDrag) return;
  isDrag = false;
  scheduleEnableButton();
  if (hint_ && engine::Vec3::distance(gameObject()->worldPosition(), hint_->worldPosition()) > kOffTheButton)
    blockHint(false);
  float y = levelLocalY();
  // Both limits are exclusive: a height of 399 lights the room, 400 does not.
  if (y > -kPlayAreaY && y < kPlayAreaY) lightsOn();
}

// Hangs the piece under the level just long enough to read its height there, then returns it to
// its former parent.
float LogicLv183::levelLocalY() {
  engine::GameObject* obj = gameObject();
  if (!level_) return obj->localPosition().y;
  engine::GameObject* bar = obj->parent();
  obj->setParent(level_.get(), true);
  float y = obj->localPosition().y;
  obj->setParent(bar, true);
  return y;
}

void LogicLv183::lightsOn() {
  // Set before the fade, so the piece stops reacting at once.
  end = true;
  if (!Black) return;
  engine::Ref<engine::Image> black = Black;
  engine::tween::fadeTo(Black->gameObject(), 0, kLv183FadeSeconds).onComplete([black] {
    if (black) black->raycastTarget = false;
  });
}

void LogicLv183::describe(engine::ClassBuilder<LogicLv183>& c) {
  describeLevelDrag(c);
  c.field("Black", &LogicLv183::Black).required();
}
NOGGLE_COMPONENT(LogicLv183)

}  // namespace levels
