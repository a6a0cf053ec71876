#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace engine {

namespace {

// The run-time names of the libraries the headers come from.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

class Loader {
public:
    bool Open(const char* file) {
        void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!library) return Fail();
        _library = library;
        return true;
    }

    template <class F>
    void Find(F& entry, const char* name) {
        void* found = _library ? dlsym(_library, name) : nullptr;
        if (!found && _error.empty()) Fail();
        entry = reinterpret_cast<F>(found);
    }

    const std::string& error() const { return _error; }

private:
    bool Fail() {
        const char* why = dlerror();
        _error = why ? why : "unknown error";
        return false;
    }

    void* _library = nullptr;
    std::string _error;
};

std::optional<MixerLibrary> LoadLibraries(std::string& error) {
    MixerLibrary mixer{};
    Loader sdl, mix;
    if (sdl.Open(kSdlLibrary)) {
        sdl.Find(mixer.InitSubSystem, "SDL_InitSubSystem");
        sdl.Find(mixer.QuitSubSystem, "SDL_QuitSubSystem");
        sdl.Find(mixer.GetError, "SDL_GetError");
    }
    if (sdl.error().empty() && mix.Open(kMixerLibrary)) {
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
    }
    error = !sdl.error().empty() ? sdl.error() : mix.error();
    if (!error.empty()) return std::nullopt;
    return mixer;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static std::string loadError;
    static const std::optional<MixerLibrary> loaded = LoadLibraries(loadError);
    error = loadError;
    return loaded ? &*loaded : nullptr;
}

}  // namespace engine
