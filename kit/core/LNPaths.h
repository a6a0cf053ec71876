// The kit's folders in the game project.
#pragma once

#include <string_view>

namespace Lumeno::Core {

// The paths are separate literals, so renaming a folder means editing its name and each path that
// contains it. Only ASSETS_PATH and RESOURCES_PATH end in a slash; the others need one before a
// file name.
struct LNPaths {
    static constexpr std::string_view ASSETS_PATH = "Assets/";
    static constexpr std::string_view RESOURCES_PATH = "Assets/Resources/";
    static constexpr std::string_view LUMENO_FOLDER = "Lumeno";
    static constexpr std::string_view EXTERNALS_FOLDER = "Lumeno_Externals";
    static constexpr std::string_view LUMENO_PATH = "Assets/Lumeno";
    static constexpr std::string_view EXTERNALS_PATH = "Assets/Lumeno_Externals";
    static constexpr std::string_view RESOURCES_LUMENO_PATH = "Assets/Resources/Lumeno";
};

}  // namespace Lumeno::Core
