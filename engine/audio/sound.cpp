#include "engine/audio/sound.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

template <class Load>
bool Sound::tryLoading(const std::string& file, Load load) {
  if (broken.contains(file)) return false;
  try {
    load();
    return true;
  } catch (const AssetError& error) {
    broken.insert(file);
    warn(error.what());
    return false;
  }
}

void Sound::preload(const std::string& clip) {
  tryLoading(clip, [&] { output->load(clip); });
}

EffectId Sound::start(const std::string& clip, bool looping) {
  const EffectId id = ++lastId;
  if (!tryLoading(clip, [&] { output->load(clip); })) return id;
  effects.push_back({id, clip, looping});
  report({looping ? "loop" : "play", clip});
  return id;
}

void Sound::pause(EffectId id) {
  const auto effect = std::ranges::find(effects, id, &Effect::id);
  if (effect != effects.end()) effect->paused = true;
}

void Sound::resume(EffectId id) {
  const auto effect = std::ranges::find(effects, id, &Effect::id);
  if (effect != effects.end()) effect->paused = false;
}

void Sound::stop(EffectId id) {
  const auto effect = std::ranges::find(effects, id, &Effect::id);
  if (effect == effects.end()) return;
  if (effect->started) output->stop(id);
  report({"stop", effect->clip});
  effects.erase(effect);
}

void Sound::pauseEffects() {
  for (Effect& effect : effects) effect.pausedWithAll = true;
}

void Sound::resumeEffects() {
  for (Effect& effect : effects) effect.pausedWithAll = false;
}

void Sound::stopEffects() {
  while (!effects.empty()) stop(effects.front().id);
}

std::vector<std::string> Sound::loopingClips() const {
  std::vector<std::string> clips;
  for (const Effect& effect : effects) {
    if (effect.looping) clips.push_back(effect.clip);
  }
  return clips;
}

void Sound::playMusic(const std::string& track) {
  if (!tryLoading(track, [&] { output->startMusic(track); })) return;
  musicPlaying = true;
  report({"music", track});
}

void Sound::endFrame() {
  output->onFrame();
  std::erase_if(effects, [this](const Effect& effect) {
    const bool over = effect.started && output->hasFinished(effect.id);
    if (over) output->stop(effect.id);
    return over;
  });

  for (Effect& effect : effects) {
    const bool wanted = !effect.paused && !effect.pausedWithAll;
    if (wanted == effect.heard) continue;
    if (effect.started) {
      output->setPaused(effect.id, !wanted);
    } else {
      output->start(effect.id, effect.clip, effect.looping);
    }
    effect.started = true;
    effect.heard = wanted;
  }
}

}  // namespace engine
