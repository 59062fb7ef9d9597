#pragma once
// Right, wrong and win sounds, the music loop and the vibration on a wrong answer.
#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/reflect.h"

namespace framework {

class ControlSound : public engine::Component {
 public:
  inline static ControlSound* instance = nullptr;
  bool tip = true;

  void PlaySoundTrue() { play(soundTrue, "right"); }
  void PlaySoundFalse() { play(soundFalse, "wrong"); }
  void PlaySoundWin() { play(soundWin, "win"); }
  void StopSoundWin() { soundWin.stop(); }
  // A level's own sound effect, sounds/<name>.wav (a doorbell, a splash), muted with the other effects.
  void PlayEffect(const std::string& name);
  void Tip();
  void OffSound() { setEffectsMuted(true); }
  void OnSound() { setEffectsMuted(false); }
  void OffMusic() { music.setMuted(true); }
  void OnMusic() { music.setMuted(false); }
  bool soundOn() const { return sound; }
  bool musicOn() const { return music_; }

  void Awake() override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<ControlSound>& c);

 private:
  void play(engine::AudioSource& source, const char* name);
  void setEffectsMuted(bool muted);
  bool sound = true;
  bool music_ = true;
  engine::AudioSource soundTrue, soundFalse, soundWin, music;
  std::map<std::string, engine::AudioSource> effects_;  // loaded when a level first plays them
};

}  // namespace framework
