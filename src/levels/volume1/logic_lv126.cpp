#include "levels/volume1/logic_lv126.h"

#include <algorithm>

#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
void showSprite(engine::Image* image, const engine::SpriteRef& sprite) {
  if (image && sprite) image->setSprite(sprite);
}
void playEffect(const std::string& name) {
  if (!name.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(name);
}
}  // namespace

void LogicLv126::Start() {
  path_.start(gameObject());
  if (peek) peekStartY_ = peek->localPosition().y;
  showSprite(yg.get(), yg1);
  showSprite(bj.get(), bj1);
}

void LogicLv126::Update(float) {
  if (end) return;
  float travelled = path_.step(gameObject());
  if (travelled >= kPathToRelease) {
    release();
    return;
  }
  rattle(travelled);
  raisePeek(travelled);
}

// What is inside works its way out as the object is moved about: the part that shows rises bit by bit.
void LogicLv126::raisePeek(float travelled) {
  if (!peek) return;
  engine::Vec3 p = peek->localPosition();
  p.y = peekStartY_ + peekRise * std::min(travelled / kPathToRelease, 1.0f);
  peek->setLocalPosition(p);
}

// Something loose inside rattles as the object is moved about, so the player hears it is worth going on.
void LogicLv126::rattle(float travelled) {
  int due = static_cast<int>(travelled / kRattleEvery);
  if (due <= rattles_) return;
  rattles_ = due;
  playEffect(rattleSound);
}

// What fell out keeps its place on screen, stops riding along with the moved object and drops to its landing.
void LogicLv126::release() {
  end = true;
  show(peek.get(), false);
  show(c.get(), true);
  if (c && father) c->setParent(father.get(), true);
  if (c && cLanding) engine::tween::moveWorld(c.get(), cLanding->worldPosition(), kFall);
  showSprite(yg.get(), yg2);
  playEffect(dropSound);
}

void LogicLv126::onDrop() {
  if (index == 0) {
    firstDrop();
  } else {
    secondDrop();
  }
}

void LogicLv126::firstDrop() {
  index = 1;
  show(c.get(), false);
  show(wk1.get(), false);
  show(wk2.get(), true);
  if (dm) dm->setEnabled(true);
}

// Later drops come here too; the shield raised by the first success keeps them from happening.
void LogicLv126::secondDrop() {
  show(jgb.get(), false);
  show(wk2.get(), false);
  show(wk3.get(), true);
  if (!wk3 || !wk3endp) {
    finish();
    return;
  }
  engine::tween::moveWorld(wk3.get(), wk3endp->worldPosition(), kSlide).onComplete([self = engine::Ref<LogicLv126>(this)] {
    if (self) self->finish();
  });
}

void LogicLv126::finish() {
  showSprite(yg.get(), yg3);
  showSprite(bj.get(), bj2);
  outcome::succeed(*this, t.get());
}

void LogicLv126::ToWin() { outcome::reportWin(); }

void LogicLv126::describe(engine::ClassBuilder<LogicLv126>& c) {
  c.field("c", &LogicLv126::c).required()
      .field("father", &LogicLv126::father).required()
      .field("cLanding", &LogicLv126::cLanding)
      .field("yg", &LogicLv126::yg).required()
      .field("yg1", &LogicLv126::yg1)
      .field("yg2", &LogicLv126::yg2).required()
      .field("yg3", &LogicLv126::yg3).required()
      .field("bj", &LogicLv126::bj).required()
      .field("bj1", &LogicLv126::bj1)
      .field("bj2", &LogicLv126::bj2).required()
      .field("wk1", &LogicLv126::wk1).required()
      .field("wk2", &LogicLv126::wk2).required()
      .field("wk3", &LogicLv126::wk3).required()
      .field("wk3endp", &LogicLv126::wk3endp).required()
      .field("jgb", &LogicLv126::jgb)
      .field("peek", &LogicLv126::peek)
      .field("peekRise", &LogicLv126::peekRise)
      .field("dm", &LogicLv126::dm).required()
      .field("t", &LogicLv126::t)
      .field("dropSound", &LogicLv126::dropSound)
      .field("rattleSound", &LogicLv126::rattleSound)
      .method("ToWin", &LogicLv126::ToWin)
      .check([](const LogicLv126& l, engine::SelfCheck& out) {
        if (l.dm && l.dm->enabled()) out.report("dm", "must be switched off in the template: the figure is dragged only after the first drop");
      });
}
NOGGLE_COMPONENT(LogicLv126)

}  // namespace levels
