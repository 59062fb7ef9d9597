/*
 * Moves the runners and decides the race. Each runner tests its own local x every frame, while the
 * static isStart and isStopAll tie the runners together: one press starts them all, and the first
 * across the line ends the checks for the rest. Rivals advance in Update, the player's runner only
 * through the tween in hop.
 */
#include "levels/volume1/logic_lv14.h"

#include "core/game_sence_ctr.h"
#include "core/game_state.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "framework/outcome.h"
#include "localization/multilingualism_ctr.h"

namespace levels {

// The shared flags are static and outlive a level, so they are cleared on each load; a restarted
// race would otherwise find isStopAll still set and never move.
void LogicLv14::Start() {
  isStart = false;
  isStopAll = false;
  isStop = false;
  if (localization::isSpanish()) useSpanish = true;
}

void LogicLv14::StartButton(engine::GameObject* label) {
  if (!isStart) {
    if (auto* text = label ? label->getComponent<engine::Text>() : nullptr) text->text = useSpanish ? sSpanish : "GO";
    isStart = true;
    return;
  }
  // The press that starts the race does not hop, and presses during a hop are dropped, so the
  // runner gains at most 90 units per half second.
  if (isTt && !ttMove) hop();
}

void LogicLv14::hop() {
  ttMove = true;
  show(s2);
  engine::GameObject* runner = gameObject();
  engine::tween::moveLocalX(runner, runner->localPosition().x + kHop, kHopSeconds)
      .onComplete([self = engine::Ref<LogicLv14>(this)] {
        if (!self) return;
        self->show(self->s1);
        self->ttMove = false;
      });
}

// A held rival stands on the spot, so the player sees the finger is doing it.
void LogicLv14::OnPointerDown(const engine::PointerEvent&) {
  isStop = true;
  if (!isTt) show(s1);
}

void LogicLv14::Update(float dt) {
  if (isStopAll) return;
  // Tested before the return below, so the player's runner, which Update does not move, can still
  // finish.
  if (gameObject()->localPosition().x >= kFinishX) {
    reachedLine();
    return;
  }
  if (isTt || !isStart || isStop) return;
  show(s2);
  engine::Vec3 p = gameObject()->worldPosition();
  // The step is in world units though the line is a local x; at dt 0.02 a normal rival moves 1.3 *
  // 0.02 = 0.026.
  p.x += (isDog ? kDogSpeed : kSpeed) * dt;
  gameObject()->setWorldPosition(p);
}

void LogicLv14::reachedLine() {
  isStopAll = true;
  if (isTt) {
    framework::outcome::succeed(*this, t.get());
    return;
  }
  if (core::GameSenceCtr::instance) core::GameSenceCtr::instance->LoadLevel(core::GameState::chosenLevel);
  framework::outcome::playWrong();
}

void LogicLv14::show(const engine::SpriteRef& look) {
  auto* image = gameObject()->getComponent<engine::Image>();
  if (!image || !look.def) return;
  image->setSprite(look);
  image->SetNativeSize();
}

void LogicLv14::ToWin() { framework::outcome::reportWin(); }

void LogicLv14::describe(engine::ClassBuilder<LogicLv14>& c) {
  c.field("useSpanish", &LogicLv14::useSpanish)
      .field("sSpanish", &LogicLv14::sSpanish)
      .field("isTt", &LogicLv14::isTt)
      .field("isDog", &LogicLv14::isDog)
      .field("t", &LogicLv14::t).requiredWhen(&LogicLv14::isTt)
      .field("s1", &LogicLv14::s1).required()
      .field("s2", &LogicLv14::s2).required()
      .method("StartButton", &LogicLv14::StartButton)
      .method("ToWin", &LogicLv14::ToWin);
}
NOGGLE_COMPONENT(LogicLv14)

}  // namespace levels
