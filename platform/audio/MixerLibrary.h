// SDL2 and SDL2_mixer, loaded when a window run first opens the sound card, so that a headless
// run never maps them. Each entry has the type of the function it stands for.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;

    // The libraries, loaded on the first call and kept for the rest of the process; null, with
    // the reason in `error`, when they cannot be loaded.
    static const MixerLibrary* Load(std::string& error);
};

}  // namespace engine
