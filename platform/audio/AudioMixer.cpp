/*
 * Loads a mixer's snapshots from JSON and blends its volume from one to another. TransitionTo
 * records the volume of the moment and the target, Advance counts the time, and volume() works out
 * the blend on demand. The target name is only ever set to a snapshot that exists, which lets
 * volume() use Find's result unchecked.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/AssetCache.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
struct MixerFile {
    std::vector<AudioMixerSnapshotSettings> snapshots;

    static void DeclareFields(Fields<MixerFile>& f) { f("snapshots", &MixerFile::snapshots); }
};
}  // namespace

AudioMixer::AudioMixer(std::string name, std::vector<AudioMixerSnapshotSettings> snapshots)
    : _name(std::move(name)), _snapshots(std::move(snapshots)) {
    if (_snapshots.empty()) throw std::invalid_argument("mixer '" + _name + "' has no snapshots");
    _current = _target = _snapshots.front().name;
    _fromVolume = _snapshots.front().volume;
}

std::unique_ptr<AudioMixer> AudioMixer::Load(std::string_view name) {
    auto file = Content::Path("Sounds/Mixers/" + std::string(name) + ".json");
    if (!std::filesystem::exists(file)) throw ContentError(file.string() + ": no such mixer");
    MixerFile read;
    ReadContext ctx{file.string(), "", "", "", nullptr};
    ReadFields(&read, FieldsOf<MixerFile>(), ReadAssetJson(file), ctx);
    ctx.field = "snapshots";
    if (read.snapshots.empty()) ctx.Fail("a mixer needs one at least");
    return std::make_unique<AudioMixer>(std::string(name), std::move(read.snapshots));
}

const AudioMixerSnapshotSettings* AudioMixer::Find(std::string_view snapshot) const {
    auto it = std::find_if(_snapshots.begin(), _snapshots.end(), [&](const auto& s) { return s.name == snapshot; });
    return it == _snapshots.end() ? nullptr : &*it;
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    if (!Find(snapshot)) {
        Log::Warning("Mixer '" + _name + "' has no snapshot '" + std::string(snapshot) + "'");
        return;
    }
    // Read before the target and the timers change, since volume() depends on them: halfway from 1
    // to 0.1 it gives 0.55, and the new transition starts from there without a jump.
    _fromVolume = volume();
    _target = std::string(snapshot);
    _duration = std::max(0.0f, seconds);
    _elapsed = 0.0f;
    _transitioning = _duration > 0.0f;
    if (!_transitioning) _current = _target;
}

// _transitioning is set only with a duration above 0, so this never divides by zero.
float AudioMixer::blend() const { return _transitioning ? std::min(1.0f, _elapsed / _duration) : 1.0f; }

// With no transition running blend() is 1, so the target's volume counts alone, whatever
// _fromVolume holds.
float AudioMixer::volume() const { return Lerp(_fromVolume, Find(_target)->volume, blend()); }

void AudioMixer::Advance(float unscaledDt) {
    if (!_transitioning) return;
    _elapsed += unscaledDt;
    if (_elapsed < _duration) return;
    _current = _target;
    _transitioning = false;
}

}  // namespace engine
