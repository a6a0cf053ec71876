/*
 * Fills a table of function pointers by looking up SDL2 and SDL2_mixer at run time. A failure
 * comes back as text in `error` with an empty result, and Load runs this through LoadOnce.
 */
#include "platform/audio/MixerLibrary.h"

#include <optional>

#include "platform/library/SharedLibrary.h"

namespace engine {

namespace {

// The run-time names of the libraries the headers come from.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

std::optional<MixerLibrary> LoadLibraries(std::string& error) {
    MixerLibrary mixer{};
    SharedLibrary sdl(kSdlLibrary);
    sdl.Find(mixer.InitSubSystem, "SDL_InitSubSystem");
    sdl.Find(mixer.QuitSubSystem, "SDL_QuitSubSystem");
    sdl.Find(mixer.GetError, "SDL_GetError");
    // A failure here ends the attempt before the mixer library is tried, so the error names the
    // first cause.
    if (!sdl.error().empty()) {
        error = sdl.error();
        return std::nullopt;
    }
    SharedLibrary mix(kMixerLibrary);
    mix.Find(mixer.OpenAudio, "Mix_OpenAudio");
    mix.Find(mixer.CloseAudio, "Mix_CloseAudio");
    mix.Find(mixer.AllocateChannels, "Mix_AllocateChannels");
    mix.Find(mixer.LoadWAV, "Mix_LoadWAV");
    mix.Find(mixer.FreeChunk, "Mix_FreeChunk");
    mix.Find(mixer.PlayChannel, "Mix_PlayChannel");
    mix.Find(mixer.HaltChannel, "Mix_HaltChannel");
    mix.Find(mixer.Volume, "Mix_Volume");
    mix.Find(mixer.Pause, "Mix_Pause");
    mix.Find(mixer.Resume, "Mix_Resume");
    // Looked at once, after all the lookups: any text here rejects the whole table, so no partly
    // filled one is returned.
    error = mix.error();
    if (!error.empty()) return std::nullopt;
    return mixer;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    return LoadOnce(LoadLibraries, error);
}

}  // namespace engine
