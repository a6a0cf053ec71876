// The base of every settings asset: loaded from the resources at T::PATH on
// first use and kept for the run.
#pragma once

#include <string>

#include "kit/core/ILNModuleSettings.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"

namespace Lumeno::Core {

template <class T>
class LNModuleSettingsAbstract : public ILNModuleSettings {
public:
    // Where the asset sorts among the kit's assets in an editor.
    static constexpr int ORDER = 10;

    std::string version;

    const std::string& Version() const override { return version; }
    void SetVersion(std::string value) override { version = std::move(value); }

    // The loaded asset. While it is missing or bad every call asks the loader
    // again and reads the defaults; the loader reports the asset once.
    static const T& settings() {
        if (const T* loaded = LoadResources()) return *loaded;
        static const T defaults;
        return defaults;
    }

    // The resource loader keeps each asset once under its own lock.
    static const T* LoadResources() { return engine::Resources::Load<T>(T::PATH); }

    static void DeclareFields(engine::Fields<LNModuleSettingsAbstract>& f) {
        f("version", &LNModuleSettingsAbstract::version);
    }
};

}  // namespace Lumeno::Core
