/*
 * Runs the game frame by frame: step() advances the clocks, then runs input, updates, delayed
 * calls, step sequences, tweens, queued destruction, scene switches and late starts, in that
 * order. Game code called along the way may create, destroy or cancel things, so the loops walk by
 * index, hold Refs that read null once their target is gone, or clear an entry's target and erase
 * it later. A scene's live flag and a component's awoken, enabled and started flags decide which
 * lifecycle calls are due. Delayed calls follow game time, while a sequence picks game or real
 * time at each wait.
 */
#include "engine/world.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace engine {

namespace {
constexpr float kDesignWidth = 1080.0f;
// On a 1080 by 1920 screen with orthographicSize 2.5 the view is 5 world units high, and 1920 / 5
// = 384.
constexpr float kUnitsPerWorld = 384.0f;
}  // namespace

World& World::get() {
  static World world;
  return world;
}

// The persistent scene is live from the start, so objects added before the first real scene still
// wake.
World::World() : persistent_(std::make_unique<Scene>(-1)) { persistent_->live_ = true; }

void World::reset() {
  // The trees are torn down before the lists are cleared, so OnDisable and OnDestroy still find
  // their objects in place.
  for (auto& s : scenes_)
    for (auto& r : s->roots_) destroyTree(r.get());
  for (auto& r : persistent_->roots_) destroyTree(r.get());
  scenes_.clear();
  persistent_ = std::make_unique<Scene>(-1);
  persistent_->live_ = true;
  loads_.clear();
  destroyQueue_.clear();
  invokes_.clear();
  sequences_.clear();
  Tweens::get().killAll();
  gameTime_ = unscaledTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  orthographicSize = 2.5f;
}

// --- geometry ---

void World::setScreenSize(int w, int h) {
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
}

// The width is fixed and the height follows the screen's shape: 1440 by 2560 pixels gives 1080 by
// 1920 units, and 1080 by 2400 gives 1080 by 2400.
Vec2 World::canvasSize() const { return {kDesignWidth, kDesignWidth * screenH_ / screenW_}; }

float World::canvasScale() const { return 2.0f * orthographicSize / canvasSize().y; }

bool World::isCanvasRoot(const GameObject& obj) const { return !obj.parent() && obj.getComponent<Canvas>(); }

Vec2 World::rootRectSize(const GameObject& root) const {
  // A root without a Canvas is measured in world units: 1080 / 384 = 2.8125 wide, and 5 high on a
  // 1080 by 1920 screen.
  return isCanvasRoot(root) ? canvasSize() : Vec2{kDesignWidth / kUnitsPerWorld, canvasSize().y / kUnitsPerWorld};
}

Affine World::rootMatrix(const GameObject& root) const {
  if (!isCanvasRoot(root)) return {};
  float s = canvasScale();
  return Affine::trs({0, 0}, 0, {s, s});
}

// --- scenes ---

void World::loadScene(int index) {
  if (!sceneBuilder_) return;
  switchTo(sceneBuilder_(index));
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int index, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>();
  load->index = index;
  load->allowSceneActivation = allowActivation;
  loads_.push_back(load);
  return load;
}

void World::finishSceneLoads() {
  for (size_t i = 0; i < loads_.size(); ++i) {
    auto load = loads_[i];
    // Building happens even while activation is held back, so the later switch has its scene
    // ready.
    if (!load->prepared && sceneBuilder_) load->prepared = sceneBuilder_(load->index);
    if (!load->allowSceneActivation) continue;
    // The entry leaves the list first, and the local shared pointer keeps the load alive. The
    // return below is needed because switchTo() clears loads_ while this loop is walking it.
    loads_.erase(loads_.begin() + static_cast<long>(i));
    load->isDone = true;
    switchTo(std::move(load->prepared));
    return;
  }
}

void World::switchTo(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  loads_.clear();  // loads still pending belonged to the scene that closes now
  for (auto& old : scenes_) {
    for (auto& r : old->roots_) destroyTree(r.get());
    old->live_ = false;
  }
  scenes_.clear();
  // Calls aimed at the closed scene's components now have null targets and go; those of persistent
  // objects stay scheduled.
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& v) { return !v.target; }), invokes_.end());
  Scene* s = scene.get();
  scenes_.push_back(std::move(scene));
  // The scene must be live and in scenes_ before its objects wake, so an Awake that looks up or
  // adds objects works on the new scene.
  s->live_ = true;
  // Walked by index with the size read afresh, because an Awake may add another root to this
  // scene.
  for (size_t i = 0; i < s->roots_.size(); ++i)
    if (s->roots_[i]->activeSelf()) s->roots_[i]->propagateActivation(true);
  log::info("scene " + std::to_string(s->index()) + " loaded");
  if (onSceneLoaded) onSceneLoaded(s->index());
}

Scene* World::activeScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }

void World::forEachLiveScene(const std::function<void(Scene&)>& fn) const {
  for (auto& s : scenes_) fn(*s);
  fn(*persistent_);
}

void World::markDontDestroyOnLoad(GameObject* obj) {
  while (obj->parent()) obj = obj->parent();
  Scene* s = obj->scene_;
  // An object already in the persistent scene stays as it is; otherwise ownership of the whole
  // root moves across without any lifecycle calls made here.
  if (!s || s == persistent_.get()) return;
  obj->dontDestroyOnLoad = true;
  persistent_->addRoot(s->releaseRoot(obj));
}

void World::addRootToActiveScene(std::unique_ptr<GameObject> obj) {
  Scene* s = activeScene();
  if (!s) s = persistent_.get();
  GameObject* raw = s->addRoot(std::move(obj));
  if (s->live() && raw->activeSelf()) raw->propagateActivation(true);
}

GameObject* World::findActive(const std::string& name) const {
  GameObject* found = nullptr;
  std::function<void(GameObject*)> visit = [&](GameObject* o) {
    // An inactive or dying object hides its whole subtree. The search is depth first, parent
    // before children, with the running scene ahead of the persistent one, and the first match
    // wins.
    if (found || !o->activeSelf() || o->destroyPending()) return;
    if (o->name() == name) {
      found = o;
      return;
    }
    for (auto& ch : o->children()) visit(ch.get());
  };
  forEachLiveScene([&](Scene& s) {
    for (auto& r : s.roots()) visit(r.get());
  });
  return found;
}

// --- lifecycle ---

void World::activateComponent(Component* c) {
  // Awake may destroy the component, so this reference is tested before c is touched again.
  Ref<Component> alive(c);
  // Awake runs once per component, even for one that is disabled; OnEnable waits until it is
  // enabled and active.
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (alive && c->enabled_ && !c->enabledCalled_ && c->gameObject()->activeInHierarchy()) {
    c->enabledCalled_ = true;
    startsPending_ = true;
    c->OnEnable();
  }
}

void World::deactivateComponent(Component* c) {
  // OnDisable runs only to match an earlier OnEnable. Step sequences stop here, but delayed calls
  // stay scheduled and still run on a disabled component.
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  stopCoroutines(c);
  c->OnDisable();
}

void World::destroy(GameObject* obj) {
  // The flag keeps a second destroy() of the same object from queueing it twice.
  if (!obj || obj->destroyPending_) return;
  obj->destroyPending_ = true;
  destroyQueue_.push_back(obj);
}

void World::destroyImmediate(GameObject* obj) {
  if (!obj) return;
  // Callbacks run while the object is still attached; erasing it from its owner's list afterwards
  // frees it.
  destroyTree(obj);
  if (GameObject* p = obj->parent_) {
    auto& list = p->children_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& ch) { return ch.get() == obj; }), list.end());
  } else if (obj->scene_) {
    obj->scene_->releaseRoot(obj);  // the released pointer is dropped here
  }
}

// An object's OnDisable calls come first, then its children's whole teardown, then its own
// OnDestroy. Scenes that are not live get no callbacks, and a component that never woke gets no
// OnDestroy.
void World::destroyTree(GameObject* obj) {
  Scene* s = obj->scene();
  bool live = s && s->live();
  if (live && obj->activeInHierarchy())
    for (auto& c : obj->components_) deactivateComponent(c.get());
  for (auto& ch : obj->children_) destroyTree(ch.get());
  if (live)
    for (auto& c : obj->components_)
      if (c->awoken_) c->OnDestroy();
}

void World::flushDestroyed() {
  // Taking the queue out lets an OnDestroy call destroy() without disturbing this loop; that
  // object waits for the next flush. A queued child already gone with its parent reads null and is
  // skipped.
  auto queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& ref : queue)
    if (GameObject* obj = ref.get()) destroyImmediate(obj);
}

// --- scheduling ---

void World::invoke(Component* target, const std::string& method, float delay) {
  if (!target) return;
  const MethodInfo* m = target->classInfo() ? target->classInfo()->method(method) : nullptr;
  if (!m) {
    log::errorOnce("delayed call to unknown method " + target->className() + "." + method);
    return;
  }
  auto call = [m](Component& c) { m->call(c, Arg{}); };
  // A negative delay counts as 0. The sequence number keeps calls due at the same moment in the
  // order they were scheduled.
  invokes_.push_back({target, m->name, m->member, call, gameTime_ + std::max(0.0f, delay), seq_++});
}

void World::invoke(Component* target, MemberIdentity method, std::function<void(Component&)> call, float delay) {
  if (!target) return;
  const ClassInfo* info = target->classInfo();
  std::string name;
  if (info)
    for (auto& [n, m] : info->methods)
      if (m.member.is(method)) name = n;
  // The declared name is stored as well, so a call made by pointer can be cancelled or queried by
  // name.
  invokes_.push_back({target, name, std::move(method), std::move(call), gameTime_ + std::max(0.0f, delay), seq_++});
}

template <class Key>
void World::cancelMatching(Component* target, const Key& key) {
  // Entries in dueNow_ are only blanked, since runInvokes() may be walking that list by index.
  for (auto& due : dueNow_)
    if (due.target == target && due.matches(key)) due.target = nullptr;
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [&](auto& v) { return v.target == target && v.matches(key); }),
                 invokes_.end());
}

template <class Key>
bool World::anyMatching(const Component* target, const Key& key) const {
  auto matches = [&](const Invocation& v) { return v.target.get() == target && v.matches(key); };
  // The call running now does not count itself: the loop below starts after runningDue_. Outside
  // runInvokes() dueNow_ is empty.
  if (std::any_of(invokes_.begin(), invokes_.end(), matches)) return true;
  // Calls of this frame that have not run yet are still coming.
  for (size_t i = runningDue_ + 1; i < dueNow_.size(); ++i)
    if (matches(dueNow_[i])) return true;
  return false;
}

void World::cancelInvoke(Component* target, const std::string& method) { cancelMatching(target, method); }
void World::cancelInvoke(Component* target, const MemberIdentity& method) { cancelMatching(target, method); }
bool World::isInvoking(const Component* target, const std::string& method) const { return anyMatching(target, method); }
bool World::isInvoking(const Component* target, const MemberIdentity& method) const { return anyMatching(target, method); }

void World::runInvokes() {
  // Calls due this frame wait in dueNow_, so a call can still cancel a later one of the same frame.
  dueNow_.clear();
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (!it->target) it = invokes_.erase(it);
    else if (it->due <= gameTime_ + 1e-9) {
      // Due calls move out before any runs, so a call that schedules another with delay 0 gets it
      // on the next frame, not in this loop. The small tolerance absorbs rounding in the summed
      // clock.
      dueNow_.push_back(std::move(*it));
      it = invokes_.erase(it);
    } else ++it;
  }
  std::sort(dueNow_.begin(), dueNow_.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (size_t i = 0; i < dueNow_.size(); ++i) {
    runningDue_ = i;
    // Copied, so a call that cancels itself blanks the list entry and not the one being run.
    Invocation inv = dueNow_[i];
    if (Component* c = inv.target.get()) inv.call(*c);
  }
  dueNow_.clear();
  runningDue_ = 0;
}

void World::startCoroutine(Component* owner, Task task) {
  if (!owner || task.done()) return;
  auto t = std::make_unique<Task>(std::move(task));
  // The first stretch runs at once, inside the caller; a task that ends without waiting is not
  // queued.
  WaitRequest w = t->resume();
  if (t->done()) return;
  sequences_.push_back({owner, std::move(t), (w.unscaled ? unscaledTime_ : gameTime_) + w.seconds, w.unscaled, frameCount_});
}

void World::stopCoroutines(Component* owner) {
  // Blanked rather than erased, because a sequence may stop its owner's sequences while
  // runCoroutines() is resuming it.
  for (auto& s : sequences_)
    if (s.owner.get() == owner) s.owner = nullptr;
}

void World::runCoroutines() {
  for (size_t i = 0; i < sequences_.size(); ++i) {
    Sequence& s = sequences_[i];
    // A sequence started during this frame has had its first stretch already and waits for a later
    // frame, even with a wait of 0.
    if (!s.owner || s.startedFrame == frameCount_) continue;
    double now = s.unscaled ? unscaledTime_ : gameTime_;
    if (s.due > now + 1e-9) continue;
    // The task lives on the heap, so this pointer holds even if sequences_ grows and moves its
    // entries during resume().
    Task* task = s.task.get();
    WaitRequest w = task->resume();  // may start new sequences: do not hold references across it
    Sequence& again = sequences_[i];
    if (task->done()) {
      again.owner = nullptr;
      continue;
    }
    again.unscaled = w.unscaled;
    // The wait counts from now, not from the old due time: a step due at 1.00 but resumed at 1.02
    // that asks for 0.1 is next due at 1.12.
    again.due = (w.unscaled ? unscaledTime_ : gameTime_) + w.seconds;
  }
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s.owner; }),
                   sequences_.end());
}

double World::secondsUntilDue() const {
  // A load that is built but held back does not count, as it has no work until activation is
  // allowed.
  bool loadGoesAhead = std::any_of(loads_.begin(), loads_.end(), [](auto& l) { return l->allowSceneActivation || !l->prepared; });
  if (startsPending_ || loadGoesAhead || !destroyQueue_.empty()) return 0;
  double soonest = std::numeric_limits<double>::infinity();
  auto gameSecondsToReal = [&](double due) {
    if (due <= gameTime_ + 1e-9) return 0.0;
    // At time scale 0.5, a call 1 game second away is 2 real seconds away.
    return timeScale_ > 0 ? (due - gameTime_) / timeScale_ : std::numeric_limits<double>::infinity();
  };
  for (auto& v : invokes_)
    if (v.target) soonest = std::min(soonest, gameSecondsToReal(v.due));
  for (auto& s : sequences_) {
    if (!s.owner) continue;
    soonest = std::min(soonest, s.unscaled ? std::max(0.0, s.due - unscaledTime_) : gameSecondsToReal(s.due));
  }
  return soonest;
}

// --- the frame ---

void World::collectComponents(GameObject* obj, std::vector<Ref<Component>>& out) const {
  if (!obj->activeSelf() || obj->destroyPending()) return;
  for (auto& c : obj->components()) out.emplace_back(c.get());
  for (auto& ch : obj->children()) collectComponents(ch.get(), out);
}

void World::runUpdates(float dt) {
  // Cleared before the updates, so whatever becomes active during them sets it again for
  // runPendingStarts().
  startsPending_ = false;
  frameComponents_.clear();
  forEachLiveScene([&](Scene& s) {
    for (auto& r : s.roots()) collectComponents(r.get(), frameComponents_);
  });
  // The list was gathered beforehand, so objects made during the updates wait, and destroyed ones
  // read null.
  for (auto& ref : frameComponents_) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      // Start may have destroyed or disabled its own component, in which case Update is skipped.
      if (!ref || !c->isActiveAndEnabled()) continue;
    }
    c->Update(dt);
  }
}

// Objects made during the frame (a level loaded by a button, a scene that finished loading) start before the
// frame is drawn, so their first picture already shows what their Start sets up. Their first Update comes
// with the next frame, as for every component.
void World::runPendingStarts() {
  constexpr int kMostPasses = 4;  // a Start may make objects of its own
  bool started = false;
  for (int pass = 0; pass < kMostPasses && startsPending_; ++pass) {
    // Cleared before the pass, so a Start that activates new components asks for another pass. In
    // a chain where each Start makes the next object, the fifth is left to the next frame.
    startsPending_ = false;
    std::vector<Ref<Component>> fresh;
    forEachLiveScene([&](Scene& s) {
      for (auto& r : s.roots()) collectComponents(r.get(), fresh);
    });
    for (auto& ref : fresh) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
      started = true;
    }
  }
  startsPending_ = startsPending_ || started;  // their first Update is due at once
}

void World::step(float realDelta) {
  // Counted first, so sequences started from here on carry this frame's number.
  ++frameCount_;
  unscaledDelta_ = realDelta;
  deltaTime_ = realDelta * timeScale_;
  unscaledTime_ += realDelta;
  gameTime_ += deltaTime_;
  // Input runs before the updates, so Update sees what the handlers changed in the same frame.
  if (inputHook_) inputHook_();
  runUpdates(deltaTime_);
  runInvokes();
  runCoroutines();
  Tweens::get().update(deltaTime_, unscaledDelta_);
  // Queued objects go before a scene switch, and starts come last so that a newly switched scene
  // is included.
  flushDestroyed();
  finishSceneLoads();
  runPendingStarts();
}

}  // namespace engine

namespace engine {

GameObject* findInRunningScenes(const std::string& slashPath) {
  size_t slash = slashPath.find('/');
  // For "A/B/C" the root is "A" and the rest, "B/C", is looked up beneath it; without a slash the
  // whole string names the root.
  std::string rootName = slashPath.substr(0, slash);
  GameObject* found = nullptr;
  World::get().forEachLiveScene([&](Scene& s) {
    if (found) return;
    if (GameObject* root = s.findRoot(rootName)) found = slash == std::string::npos ? root : root->find(slashPath.substr(slash + 1));
  });
  return found;
}

}  // namespace engine
