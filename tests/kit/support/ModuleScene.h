#pragma once

#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace Lumeno::Testing {

// The kit's root and its remote configuration, each on an object of its own, and the modules a case
// adds, named as they name themselves; all wake together as a scene's objects do.
class ModuleScene {
public:
    ModuleScene() {
        _scene.Object(1, "LNMain")
            .With("LNMain")
            .Object(2, "LNRemoteConfigManager")
            .With("LNRemoteConfigManager");
    }
    template <class Module>
    ModuleScene& Add(engine::Json fields = engine::Json::object()) {
        return Add(Module::Name(), std::move(fields));
    }
    // A component type by its scene name, on an object of the same name.
    ModuleScene& Add(const std::string& type, engine::Json fields = engine::Json::object()) {
        _scene.Object(++_lastId, type).With(type, std::move(fields));
        return *this;
    }
    void Instantiate(engine::Engine& world) const { _scene.Instantiate(world, "modules"); }

private:
    engine::testing::SceneBuilder _scene;
    long long _lastId = 2;
};

}  // namespace Lumeno::Testing
