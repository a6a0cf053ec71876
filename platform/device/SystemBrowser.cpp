/*
 * Checks web addresses and starts xdg-open through two nested forks, so the caller waits only for
 * a child that exits at once. Open checks the address itself but not Available, which is left to
 * its caller. The program path, argument array and null device are all prepared before the first
 * fork, because the children must not allocate memory.
 */
#include "platform/device/SystemBrowser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/engine/Log.h"

extern char** environ;

namespace engine {

namespace {

std::atomic<bool> allowed{false};

// Only the text is lowered, so the prefix has to be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

std::optional<std::string> FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string_view dirs(path);
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        // With no colon left, substr takes the whole rest and the next line ends the loop.
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;  // an empty entry would mean the working directory
        std::string candidate = (std::filesystem::path(dir) / program).string();
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

}  // namespace

bool SystemBrowser::IsWebUrl(std::string_view url) {
    size_t schemeLength = StartsWithIgnoringCase(url, "https://")  ? 8
                          : StartsWithIgnoringCase(url, "http://") ? 7
                                                                   : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

void SystemBrowser::SetAllowed(bool on) {
    allowed = on;
}

bool SystemBrowser::Available() {
    return allowed && (HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY"));
}

bool SystemBrowser::Open(const std::string& url) {
    if (!IsWebUrl(url)) return false;
    std::optional<std::string> program = FindOnPath("xdg-open");
    if (!program) {
        Log::Warning("No xdg-open on the PATH; the browser was not opened");
        return false;
    }
    // argv needs writable characters, so the address is copied; the copy must outlive the fork.
    std::string argument = url;
    char* argv[] = {program->data(), argument.data(), nullptr};
    // Close-on-exec drops this descriptor in the browser, while the dup2 copies on the standard
    // streams stay open.
    int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    // The browser is started from a short-lived child, so it is adopted by
    // init and never left as a zombie of ours. The children may only make
    // async-signal-safe calls: other threads of this process may hold locks.
    pid_t child = fork();
    if (child == 0) {
        pid_t browser = fork();
        if (browser == 0) {
            if (devNull >= 0) {
                dup2(devNull, STDIN_FILENO);
                dup2(devNull, STDOUT_FILENO);
                dup2(devNull, STDERR_FILENO);
            }
            // A session of its own detaches the browser from the game's terminal and its signals.
            setsid();
            execve(argv[0], argv, environ);
            // Reached only when execve fails; _exit skips the exit handlers and stdio buffers
            // inherited from the parent.
            _exit(127);
        }
        _exit(browser < 0 ? 1 : 0);
    }
    if (devNull >= 0) close(devNull);
    if (child < 0) {
        Log::Warning("Could not start xdg-open (fork failed)");
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated so that the child is still reaped.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The child exits with 1 when the second fork failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Warning("Could not start xdg-open");
        return false;
    }
    return true;
}

}  // namespace engine
