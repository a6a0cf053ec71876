/*
 * Starts a window run by loading the module beside the executable, looking up its entry point and
 * handing over the options. The entry point's result becomes the exit status; a failure in either
 * step is reported through ExitStatus instead.
 */
#include "app/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/ExitCode.h"

namespace app {

namespace {

constexpr const char* kModuleFile = "dreadhouse_window.so";

// If the link cannot be read, the result is the bare file name, which dlopen looks for in the
// library search path.
std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path() : executable.parent_path()) / kModuleFile;
}

}  // namespace

int RunWindowModule(const Options& options) {
    const std::filesystem::path path = ModulePath();
    // Kept loaded for the rest of the process: what it registered lives as long.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // A string cannot be built from a null pointer, so a missing reason is replaced below.
        const char* why = dlerror();
        return ExitStatus(RunProblem{
            ExitCode::Failed,
            "the window module " + path.string() + " cannot be loaded: " + (why ? why : "unknown error")});
    }
    using Run = int (*)(const Options&);
    auto run = reinterpret_cast<Run>(dlsym(module, kWindowEntry));
    if (!run)
        return ExitStatus(
            RunProblem{ExitCode::Failed, "the window module " + path.string() + " has no entry point"});
    return run(options);
}

}  // namespace app
