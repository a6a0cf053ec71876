/*
 * Plays voices on SDL2_mixer channels. Open loads the libraries, starts SDL audio and then opens
 * the card, shutting SDL audio down again if the card fails; the destructor goes the reverse way.
 * Start finds the clip's decoded chunk and a free channel, and records the voice only once it
 * plays, so the other calls quietly ignore a voice that never started. A channel stays taken until
 * Stop, even when its sound has run out.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/MixerLibrary.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;

// Sound drivers print their own complaints on standard error while SDL tries
// them one after another; what went wrong in the end is in SDL's error, so
// their output is set aside while the card opens.
class StandardErrorSetAside {
public:
    // The descriptor is redirected, not the stream, so output of libraries that bypass stdio is
    // caught too.
    StandardErrorSetAside() : _saved(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Flushed before the switch, so that text already buffered still reaches the real standard
        // error.
        std::fflush(stderr);
        if (_saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        if (sink >= 0) close(sink);
    }
    ~StandardErrorSetAside() {
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    StandardErrorSetAside(const StandardErrorSetAside&) = delete;
    StandardErrorSetAside& operator=(const StandardErrorSetAside&) = delete;

private:
    int _saved;
};

// Maps 0 to 1 onto the mixer's whole steps: MIX_MAX_VOLUME is 128, so 0.1 gives 12.8, rounded to
// 13, and anything above 1 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const { mix->FreeChunk(chunk); }

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    const MixerLibrary* mix = MixerLibrary::Load(error);
    if (!mix) return nullptr;
    StandardErrorSetAside quiet;
    if (mix->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = mix->GetError();
        return nullptr;
    }
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = mix->GetError();
        mix->QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(*mix));
    device->_channelInUse.assign(static_cast<size_t>(mix->AllocateChannels(kFirstChannels)), false);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // The order matters: every channel is halted (-1), then the chunks they played are freed, and
    // only then is the audio closed.
    _mix.HaltChannel(-1);
    _chunks.clear();
    _mix.CloseAudio();
    _mix.QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    auto it = _chunks.find(clip.file());
    if (it == _chunks.end()) {
        Chunk chunk(_mix.LoadWAV(clip.file().string().c_str()), ChunkDeleter{&_mix});
        if (!chunk) Log::Error("Sound '" + clip.name() + "' cannot be played: " + _mix.GetError());
        it = _chunks.emplace(clip.file(), std::move(chunk)).first;
    }
    return it->second.get();
}

int SdlAudioDevice::FreeChannel() {
    auto free = std::find(_channelInUse.begin(), _channelInUse.end(), false);
    if (free != _channelInUse.end()) return static_cast<int>(free - _channelInUse.begin());
    // All are taken, so the count doubles, say from 16 to 32, and the first new channel, 16, is
    // returned. If the mixer gives no more, the result is -1 and Start drops the voice.
    int first = static_cast<int>(_channelInUse.size());
    _channelInUse.resize(static_cast<size_t>(_mix.AllocateChannels(first * 2)), false);
    return first < static_cast<int>(_channelInUse.size()) ? first : -1;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    auto it = _channels.find(voice);
    return it == _channels.end() ? -1 : it->second;
}

void SdlAudioDevice::Start(VoiceId voice, const VoiceStart& start) {
    Mix_Chunk* chunk = start.clip ? ChunkFor(*start.clip) : nullptr;
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return;
    // Set before playing, so that the sound does not begin at the level the channel's last voice
    // left.
    _mix.Volume(channel, MixerVolume(start.volume));
    if (_mix.PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
        Log::Warning("Sound '" + start.clip->name() + "' did not start: " + _mix.GetError());
        return;
    }
    // Pausing has to follow PlayChannel, which starts the channel unpaused.
    if (start.paused) _mix.Pause(channel);
    _channelInUse[static_cast<size_t>(channel)] = true;
    _channels.emplace(voice, channel);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    _mix.HaltChannel(channel);
    _channelInUse[static_cast<size_t>(channel)] = false;
    _channels.erase(voice);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) _mix.Volume(channel, MixerVolume(volume));
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        _mix.Pause(channel);
    } else {
        _mix.Resume(channel);
    }
}

}  // namespace engine
