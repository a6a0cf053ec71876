// The game's executable: boots the first scene of the build list and runs the loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/ExitCode.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/WindowModule.h"

int main(int argc, char** argv) {
    app::Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto error = app::ParseOptions(args, options)) {
        std::fprintf(stderr, "%s\n%s", error->c_str(), app::Usage().c_str());
        return static_cast<int>(app::ExitCode::BadArguments);
    }
    return options.headless ? app::RunHeadless(options) : app::RunWindowModule(options);
}
