/*
 * Keeps one Effect for each start that loads, and one Voice for each thing the output is playing.
 * Starting, pausing and resuming only change the effects; endFrame() then brings the output into
 * line with them. Several effects may share a voice, so it is paused or stopped only when none of
 * them needs it.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <map>

#include "engine/platform/log.h"

namespace engine {

template <class Load>
bool Sound::tryLoading(const std::string& file, Load load) {
  // A file that failed once is not tried again, so the warning comes once, whether it is wanted as
  // a clip or as music.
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
  // Loads even a clip that is already there, as an output may note when it was last used. After a
  // failure the id is still returned, but it matches no effect, so acting on it does nothing.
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
  const EffectId voice = effect->voice;
  report({"stop", effect->clip});
  effects.erase(effect);
  // 0 means it never started. If effects 5 and 6 share voice 5, stopping 5 leaves the voice to 6,
  // and stopping 6 then ends it.
  if (!voice || std::ranges::find(effects, voice, &Effect::voice) != effects.end()) return;
  output->stop(voice);
  std::erase_if(voices, [voice](const Voice& playing) { return playing.id == voice; });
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
  // The order counts: time passes first, finished voices go next, and new ones start last, so a
  // new voice loses none of its length to this frame.
  output->onFrame();
  endFinished();
  startWanted();
  for (Voice& voice : voices) {
    const bool wanted = isWanted(voice);
    if (wanted != voice.heard) output->setPaused(voice.id, !(voice.heard = wanted));
  }
}

void Sound::endFinished() {
  std::erase_if(voices, [this](const Voice& voice) {
    if (!output->hasFinished(voice.id)) return false;
    output->stop(voice.id);
    std::erase_if(effects, [&](const Effect& effect) { return effect.voice == voice.id; });
    return true;
  });
}

void Sound::startWanted() {
  // Lives for one call, so only effects that start in the same frame share a voice. The key
  // includes looping, as a loop and a single play end differently.
  std::map<std::pair<std::string, bool>, EffectId> startedNow;
  for (Effect& effect : effects) {
    // An effect that is paused before it starts keeps voice 0 and is considered again each frame
    // until it is wanted.
    if (effect.voice || !effect.isWanted()) continue;
    const auto [voice, isNew] = startedNow.try_emplace({effect.clip, effect.looping}, effect.id);
    effect.voice = voice->second;
    if (!isNew) continue;
    output->start(effect.id, effect.clip, effect.looping);
    voices.push_back({effect.id});
  }
}

bool Sound::isWanted(const Voice& voice) const {
  return std::ranges::any_of(
      effects, [&](const Effect& effect) { return effect.voice == voice.id && effect.isWanted(); });
}

}  // namespace engine
