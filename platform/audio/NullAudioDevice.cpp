/*
 * Keeps two records of each started voice: a log that is only added to, and a map of live voices
 * that volume and pause changes update. Changes for an id that is not live are ignored.
 */
#include "platform/audio/NullAudioDevice.h"

namespace engine {

void NullAudioDevice::Start(VoiceId voice, const VoiceStart& start) {
    VoiceRecord record{voice,        start.clip ? start.clip->name() : std::string(),
                       start.source, start.volume,
                       start.pitch,  start.loop,
                       start.oneShot, start.paused};
    _started.push_back(record);
    _live.insert_or_assign(voice, record);
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = _live.find(voice); it != _live.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (auto it = _live.find(voice); it != _live.end()) it->second.paused = paused;
}

std::vector<VoiceRecord> NullAudioDevice::live() const {
    std::vector<VoiceRecord> voices;
    // The map runs by id, and AudioSystem hands ids out in rising order.
    for (auto& [id, record] : _live) voices.push_back(record);
    return voices;
}

}  // namespace engine
