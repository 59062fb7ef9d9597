/*
 * Owns the game's sound sources and keeps one shared instance for other code to play through.
 * Awake loads the fixed clips, then applies the stored sound, music and vibration settings. Level
 * effects are loaded on first use and kept in effects_, following the same mute state as the fixed
 * ones. Playing and vibrating also emit an event.
 */
#include "framework/control_sound.h"

#include "core/stores.h"
#include "engine/events.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/templates.h"
#include "engine/world.h"

namespace framework {

namespace {
void loadClip(engine::AudioSource& source, const char* file, bool loop) {
  // When the file is not found, the source is simply left without a clip.
  if (auto path = engine::Resources::get().findFile(std::string("sounds/") + file)) source.load(*path, loop);
}
}  // namespace

void ControlSound::Awake() {
  // The first instance wins: a later one destroys its own game object before loading anything, and
  // OnDestroy leaves the pointer alone because it is not the registered one.
  if (instance && instance != this) {
    engine::World::get().destroy(gameObject());
    return;
  }
  instance = this;
  loadClip(soundTrue, "right.wav", false);
  loadClip(soundFalse, "wrong.wav", false);
  loadClip(soundWin, "win.wav", false);
  loadClip(music, "music.ogg", true);
  auto& store = core::encryptedStore();
  sound = store.getBool("sound", true);
  sound ? OnSound() : OffSound();
  music_ = store.getBool("music", true);
  music_ ? OnMusic() : OffMusic();
  tip = store.getBool("tip", true);
  // Started even when muted, because OnMusic only unmutes and relies on the loop already running.
  music.play();
}

void ControlSound::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ControlSound::play(engine::AudioSource& source, const char* name) {
  source.play();
  // Emitted for muted sounds too, with the flag telling them apart.
  engine::events::emit({{"event", "sound"}, {"name", name}, {"muted", source.muted()}});
}

void ControlSound::PlayEffect(const std::string& name) {
  // Only the first call for a name loads the file; the entry stays, so a missing file is not
  // searched for again.
  auto [it, added] = effects_.try_emplace(name);
  if (added) {
    loadClip(it->second, (name + ".wav").c_str(), false);
    // setEffectsMuted reaches only effects already in the map, so a new one copies the current
    // state from soundTrue.
    it->second.setMuted(soundTrue.muted());
  }
  play(it->second, name.c_str());
}

void ControlSound::setEffectsMuted(bool muted) {
  soundTrue.setMuted(muted);
  soundFalse.setMuted(muted);
  soundWin.setMuted(muted);
  for (auto& [name, effect] : effects_) effect.setMuted(muted);
}

void ControlSound::Tip() {
  if (!tip) return;
  engine::platform::vibrate();
  engine::events::emit({{"event", "vibrate"}});
}

void ControlSound::describe(engine::ClassBuilder<ControlSound>& c) {
  c.method("PlaySoundTrue", &ControlSound::PlaySoundTrue)
      .method("PlaySoundFalse", &ControlSound::PlaySoundFalse)
      .method("PlaySoundWin", &ControlSound::PlaySoundWin)
      .method("StopSoundWin", &ControlSound::StopSoundWin)
      .method("PlayEffect", &ControlSound::PlayEffect)
      .method("Tip", &ControlSound::Tip)
      .method("OffSound", &ControlSound::OffSound)
      .method("OnSound", &ControlSound::OnSound)
      .method("OffMusic", &ControlSound::OffMusic)
      .method("OnMusic", &ControlSound::OnMusic);
}
NOGGLE_COMPONENT(ControlSound)

}  // namespace framework
