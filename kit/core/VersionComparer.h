// Compares dotted version texts part by part as whole numbers.
#pragma once

#include <string_view>

namespace Lumeno::Core {

enum class VersionOrder { Equal = 0, FirstIsGreater = 1, SecondIsGreater = 2 };

class VersionComparer {
public:
    // Only the parts both versions have are compared, so 1.2 and 1.2.3 are Equal.
    // A part that is not a number gives Equal with a warning on the root's log.
    static VersionOrder CompareVersions(std::string_view first, std::string_view second);
};

}  // namespace Lumeno::Core
