// Scenes made in code for the tests: a case names its objects and the fields
// it sets, and the scene loader does the rest, so the checks, field errors and
// defaults are the ones a file on disk gets.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneFile.h"

namespace engine::testing {

class SceneBuilder {
public:
    // A new object; `keys` are its other scene keys ("parent", "active", "position"...).
    SceneBuilder& Object(long long id, std::string name, Json keys = Json::object()) {
        keys["name"] = std::move(name);
        return Add(id, std::move(keys));
    }
    // An object made from a template; `overrides` maps its root's component types to the fields they change.
    SceneBuilder& FromTemplate(long long id, std::string path, Json overrides = Json::object(),
                               Json keys = Json::object()) {
        keys["template"] = std::move(path);
        if (!overrides.empty()) keys["overrides"] = std::move(overrides);
        return Add(id, std::move(keys));
    }
    // A component on the last object; the fields left out keep their defaults.
    SceneBuilder& With(std::string type, Json fields = Json::object()) {
        assert(!_objects.empty() && "With needs an object to add to");
        Json component = {{"type", std::move(type)}};
        if (!fields.empty()) component["fields"] = std::move(fields);
        _objects.back()["components"].push_back(std::move(component));
        return *this;
    }

    std::string Text() const { return Json{{"objects", _objects}}.dump(); }

    // Builds the objects as a scene load would; `label` stands for the file name in errors.
    std::vector<GameObject*> Instantiate(Engine& engine, const std::string& label = "test scene",
                                         const SceneFile::BeforeWake& beforeWake = {}) const {
        return SceneFile::Parse(Text(), label)->Instantiate(engine, nullptr, beforeWake);
    }

private:
    SceneBuilder& Add(long long id, Json keys) {
        keys["id"] = id;
        _objects.push_back(std::move(keys));
        return *this;
    }

    Json _objects = Json::array();
};

}  // namespace engine::testing
