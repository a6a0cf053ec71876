// The current A/B test, as a remote-configuration provider reports it.
#pragma once

#include <array>
#include <string>

namespace Lumeno::RemoteConfig {

struct ABTestInfo {
    // Fourteen texts in the provider's order; the first is the test's name.
    std::array<std::string, 14> fields;

    const std::string& Name() const { return fields[0]; }
};

}  // namespace Lumeno::RemoteConfig
