#include "VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace engine::frontend::testing {

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

class Server {
public:
    std::string Start() {
        int fds[2];
        if (pipe(fds) != 0) return "pipe failed";
        _pid = fork();
        if (_pid < 0) return "fork failed";
        if (_pid == 0) {
            close(fds[0]);
            // The server goes with the test program, even one that aborts.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24", "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display number it took once it accepts clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 20000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return "Xvfb did not report a display";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // As on a machine without a graphics card, and without a sound card: SDL's own software
        // renderer (OpenGL would be Mesa's, which leaves allocations behind in a library it
        // unloads) and a sound device that plays into nothing. The caller's environment wins.
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return {};
    }
    ~Server() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

private:
    pid_t _pid = -1;
};

}  // namespace

std::string VirtualDisplay::Ensure(bool& xvfbMissing) {
    xvfbMissing = !OnPath("Xvfb");
    if (xvfbMissing) return "Xvfb is not installed";
    static Server server;
    static const std::string error = server.Start();
    return error;
}

}  // namespace engine::frontend::testing
