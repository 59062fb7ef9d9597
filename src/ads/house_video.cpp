/*
 * Plays a clip built from the engine's own objects as the rewarded video. The client moves from
 * Empty through Loading and Ready to Showing, and falls back to Empty when the clip ends or the
 * client is released. Showing a video builds the clip inactive, hooks up its finished callback and
 * only then activates it, which starts the countdown coroutine. Running out the countdown or
 * tapping the close button leads through end to the client's endClip, which removes the clip and
 * calls the owner's listeners.
 */
#include "ads/house_video.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/views.h"
#include "engine/world.h"

namespace ads {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kRewardShowSeconds = 0.9f;
const Color kBackdrop = Color::fromHex(0x1E222B);
const Color kFaint = Color::fromHex(0xFFFFFF, 0.25f);

// The parent takes ownership of the new object; the returned pointer is only for setting it up
// further.
GameObject* part(GameObject* parent, const char* name, Vec2 pos, Vec2 size) {
  auto obj = std::make_unique<GameObject>(name);
  obj->anchoredPosition = pos;
  obj->sizeDelta = size;
  return parent->addChild(std::move(obj));
}

GameObject* stretched(GameObject* parent, const char* name) {
  GameObject* obj = part(parent, name, {0, 0}, {0, 0});
  obj->anchorMin = {0, 0};
  obj->anchorMax = {1, 1};
  return obj;
}

// With both anchors on one point, the position is an offset from that point of the parent: the
// countdown at {1, 1} with {-110, -110} sits 110 units in from the top right corner on both axes.
void anchor(GameObject* obj, Vec2 at) {
  obj->anchorMin = at;
  obj->anchorMax = at;
}

// Pictures let taps through unless the caller turns raycastTarget back on, as the backdrop and the
// close button do. A null sprite leaves a plain area of colour.
engine::Image* paint(GameObject* obj, const char* sprite, Color color = {}) {
  auto* image = obj->addComponent<engine::Image>();
  if (sprite) image->setSprite(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

engine::Text* write(GameObject* obj, const std::string& words, float size, Color color, bool bold) {
  auto* text = obj->addComponent<engine::Text>();
  text->text = words;
  text->fontSize = size;
  text->color = color;
  text->bold = bold;
  text->bestFit = true;
  // Long words may shrink to 60% of the asked size, so a tip of size 50 goes down to 30 at the
  // least.
  text->minSize = size * 0.6f;
  text->raycastTarget = false;
  return text;
}

void filled(engine::Image* image, engine::FillMethod method, float amount) {
  image->type = engine::ImageType::Filled;
  image->fillMethod = method;
  image->fillOrigin = method == engine::FillMethod::Radial360 ? 2 : 0;
  image->fillAmount = amount;
}

void addCard(GameObject* root, const std::string& title, const std::string& tip, HouseVideo& clip) {
  GameObject* logo = part(root, "Logo", {0, -300}, {688, 256});
  anchor(logo, {0.5f, 1});
  paint(logo, "logo_noggle");
  GameObject* card = part(root, "Card", {0, -40}, {900, 860});
  paint(card, "panel_view");
  card->localScale = {0.6f, 0.6f, 1};  // pops up when the clip starts
  GameObject* bulb = part(card, "Bulb", {0, 210}, {210, 280});
  paint(bulb, "bulb_on");
  write(part(card, "Title", {0, -20}, {820, 90}), title, 56, Color::fromHex(0x4C7BF4), true);
  write(part(card, "Tip", {0, -230}, {800, 280}), tip, 50, Color::fromHex(0x2E3440), false);
  clip.card = card;
  clip.bulb = bulb;
}

void addCountdown(GameObject* root, HouseVideo& clip) {
  GameObject* timer = part(root, "Countdown", {-110, -110}, {150, 150});
  anchor(timer, {1, 1});
  paint(timer, "white_disc", kFaint);
  GameObject* ring = stretched(timer, "Ring");
  filled(paint(ring, "white_disc", Color::fromHex(0x3DBE7A)), engine::FillMethod::Radial360, 1);
  // A disc in the backdrop's colour covers the middle of the filled one, leaving a rim (150 - 116)
  // / 2 = 17 units wide that reads as a ring. It has to come after the ring and before the number.
  paint(part(timer, "Hole", {0, 0}, {116, 116}), "white_disc", kBackdrop);
  clip.countdown = write(stretched(timer, "Seconds"), std::to_string(clip.seconds), 60, Color{}, true);
  clip.timer = timer;
  clip.ring = ring;
}

void addCloseButton(GameObject* root, HouseVideo& clip) {
  GameObject* close = part(root, "Close", {110, -110}, {110, 110});
  anchor(close, {0, 1});
  paint(close, "white_disc")->raycastTarget = true;
  paint(part(close, "Cross", {0, 0}, {80, 80}), "icon_close");
  engine::Ref<HouseVideo> self(&clip);
  close->addComponent<engine::Button>()->clickListeners.push_back([self] {
    if (self) self->Close();
  });
  clip.closeButton = close;
}

void addProgressBar(GameObject* root, HouseVideo& clip) {
  GameObject* bar = part(root, "Progress", {0, 160}, {900, 28});
  anchor(bar, {0.5f, 0});
  paint(bar, "loading_track", kFaint);
  GameObject* fill = stretched(bar, "Fill");
  filled(paint(fill, "loading_fill"), engine::FillMethod::Horizontal, 0);
  clip.progress = fill;
}

void addReward(GameObject* root, HouseVideo& clip) {
  GameObject* reward = part(root, "Reward", {0, -40}, {640, 420});
  // Stays hidden until showReward, after the countdown has run out.
  reward->setActive(false);
  paint(reward, "win_burst");
  paint(part(reward, "Hint", {0, 0}, {220, 220}), "btn_hint");
  write(part(reward, "Plus", {250, -180}, {220, 130}), "+1", 96, Color{}, true);
  clip.reward = reward;
}

std::unique_ptr<GameObject> buildClip(const std::string& title, const std::string& tip, int seconds) {
  auto root = std::make_unique<GameObject>("HouseVideo");
  // Inactive from the start, because OnEnable starts the clip: it must not run before the parts
  // exist and the client has set finished.
  root->setActive(false);
  root->addComponent<engine::Canvas>();
  root->addComponent<core::AllViewTool>()->isSonView = true;  // over every view: Back waits for the clip
  auto* clip = root->addComponent<HouseVideo>();
  // Must be set before addCountdown, which writes its first number from it.
  clip->seconds = seconds;
  paint(stretched(root.get(), "Backdrop"), nullptr, kBackdrop)->raycastTarget = true;  // nothing below takes taps
  addCard(root.get(), title, tip, *clip);
  addCountdown(root.get(), *clip);
  addCloseButton(root.get(), *clip);
  addProgressBar(root.get(), *clip);
  addReward(root.get(), *clip);
  return root;
}

}  // namespace

// --- the clip ---

void HouseVideo::OnEnable() { StartCoroutine(play()); }

void HouseVideo::Close() { end(false); }

// The first ending counts and later ones are ignored, so finished is called at most once per clip.
// Completed is true only when play ran to its end; Close passes false, which earns nothing.
void HouseVideo::end(bool completed) {
  if (ended_) return;
  ended_ = true;
  if (finished) finished(completed);
}

// All motion runs on unscaled time, like the waits in play, so a stopped game does not hold the
// clip. The ring empties and the bar fills over the clip's whole length, in step with the
// countdown.
void HouseVideo::startMotion() {
  using engine::Ease;
  float length = static_cast<float>(seconds);
  engine::tween::scaleTo(card.get(), {1, 1, 1}, 0.35f).ease(Ease::OutBack).unscaled();
  engine::tween::scaleTo(bulb.get(), {1.08f, 1.08f, 1}, 0.6f).ease(Ease::InOutSine).loops(-1, true).unscaled();
  engine::tween::fillTo(ring.get(), 0, length).ease(Ease::Linear).unscaled();
  engine::tween::fillTo(progress.get(), 1, length).ease(Ease::Linear).unscaled();
}

void HouseVideo::showReward() {
  if (timer) timer->setActive(false);
  // With the button gone, a tap during the reward display cannot end the clip as unfinished and
  // lose the reward.
  if (closeButton) closeButton->setActive(false);
  engine::tween::scaleTo(card.get(), {0, 0, 1}, 0.2f).ease(engine::Ease::InQuad).unscaled();
  if (!reward) return;
  reward->localScale = {0.2f, 0.2f, 1};
  reward->setActive(true);
  engine::tween::scaleTo(reward.get(), {1, 1, 1}, 0.35f).ease(engine::Ease::OutBack).unscaled();
}

// With 6 seconds the number shows 6, 5, 4, 3, 2, 1 for a second each; the reward display then adds
// 0.9, so the clip reports completion after about 6.9 seconds.
engine::Task HouseVideo::play() {
  startMotion();
  for (int left = seconds; left > 0; --left) {
    if (countdown) countdown->text = std::to_string(left);
    co_await engine::waitUnscaled(1);
  }
  showReward();
  co_await engine::waitUnscaled(kRewardShowSeconds);
  end(true);
}

// --- the client ---

HouseVideoClient::HouseVideoClient(AdSettings settings) : settings_(std::move(settings)) {}

HouseVideoClient::~HouseVideoClient() { release(); }

void HouseVideoClient::initialise(engine::GameObject* host, std::function<void()> initialised) {
  // The host must be set first, because after drops its callback when there is none.
  host_ = host;
  after(0, std::move(initialised));
}

// Ignored unless the client is empty, so repeated requests do not start a second warm-up. With
// video switched off the state stays Empty, no video becomes ready and showRewardedVideo returns
// false.
void HouseVideoClient::preloadRewardedVideo() {
  if (!settings_.video || state_ != State::Empty) return;
  state_ = State::Loading;
  after(settings_.warmUpSeconds, [this] {
    if (state_ == State::Loading) state_ = State::Ready;
  });
}

void HouseVideoClient::isRewardedVideoReady(std::function<void(bool ready)> answer) {
  after(0, [this, answer] { answer(state_ == State::Ready); });
}

bool HouseVideoClient::showRewardedVideo() {
  if (state_ != State::Ready) return false;
  // Tips take turns: with three of them, counts 0, 1, 2, 3 pick tips 0, 1, 2, 0. An empty list is
  // handled first, as the remainder by zero would be undefined.
  const Words* tip = settings_.tips.empty() ? nullptr : &settings_.tips[shown_++ % settings_.tips.size()];
  auto clip = buildClip(settings_.title.inCurrentLanguage(), tip ? tip->inCurrentLanguage() : "", settings_.videoSeconds);
  clip->getComponent<HouseVideo>()->finished = [this](bool completed) { endClip(completed); };
  clip_ = engine::World::get().persistentScene().addRoot(std::move(clip));
  clip_->setActive(true);
  state_ = State::Showing;
  return true;
}

void HouseVideoClient::setRewardedVideoEvents(std::function<void()> rewardEarned, std::function<void()> dismissed) {
  rewardEarned_ = std::move(rewardEarned);
  dismissed_ = std::move(dismissed);
}

// Timers go first because their callbacks hold a bare pointer to this client. The clip's finished
// callback is cleared before the clip is switched off, so nothing it does can reach endClip. A
// second call finds nothing left to do, which matters because the destructor calls this again
// after an owner already has.
void HouseVideoClient::release() {
  for (auto& timer : timers_) timer.kill();
  timers_.clear();
  if (engine::GameObject* clip = clip_.get()) {
    clip->getComponent<HouseVideo>()->finished = nullptr;
    clip->setActive(false);
    engine::World::get().destroy(clip);
  }
  clip_ = nullptr;
  host_ = nullptr;
  rewardEarned_ = nullptr;
  dismissed_ = nullptr;
  state_ = State::Empty;
}

// Runs fn once the given real seconds have passed, using a tween on the host that animates nothing
// and only completes. Finished tweens are dropped on each call; the live ones are kept so that
// release can kill them.
void HouseVideoClient::after(float seconds, std::function<void()> fn) {
  if (!host_) return;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const engine::Tween& t) { return !t.active(); }),
                timers_.end());
  timers_.push_back(engine::tween::custom(host_.get(), seconds, [](float) {})
                        .ease(engine::Ease::Linear)
                        .unscaled()
                        .onComplete(std::move(fn)));
}

void HouseVideoClient::endClip(bool completed) {
  if (engine::GameObject* clip = clip_.get()) engine::World::get().destroy(clip);
  clip_ = nullptr;
  // The client is already empty when the listeners run, so one of them may ask for the next video
  // at once. A completed clip calls the reward listener and then the dismissal; one closed early
  // calls only the dismissal.
  state_ = State::Empty;
  if (completed && rewardEarned_) rewardEarned_();
  if (dismissed_) dismissed_();
}

}  // namespace ads
