// Scene and template files: JSON lists of objects with ids, names, active
// flags, parents, local poses and components with their serialized fields.
//   {"objects": [{"id": 1, "name": "Exit", "position": [0, 0, 14],
//                 "components": [{"type": "FinishLevel", "fields": {...}}]},
//                {"id": 2, "template": "Templates/Player", "parent": 1,
//                 "overrides": {"CharacterMove": {"_isLobby": true}}}]}
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"

namespace engine {

class Engine;

class SceneFile {
public:
    static std::filesystem::path ScenePath(std::string_view sceneName);
    static std::filesystem::path PrefabPath(std::string_view prefabPath);

    // Parses and checks the structure, component types, ids, parents and templates.
    static std::unique_ptr<SceneFile> Load(const std::filesystem::path& file);
    static std::unique_ptr<SceneFile> Parse(const std::string& text, std::string fileLabel);

    // Creates the objects under `parent`, fills their fields and wakes them; returns the roots.
    std::vector<GameObject*> Instantiate(Engine& engine, Transform* parent) const;
    // Templates are loaded once per path and kept.
    static GameObject& InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent);

    std::size_t ObjectCount() const { return _objects.size(); }

private:
    using IdTable = std::unordered_map<long long, HandleId>;
    // Field values are read once every object of the batch exists.
    struct Pending {
        Component* component;
        const std::vector<FieldInfo>* fields;
        const Json* values;
        ReadContext context;
        std::shared_ptr<IdTable> ids;
    };
    struct Batch {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        std::vector<Pending> pending;
    };

    std::vector<GameObject*> Build(Engine& engine, Transform* parent, Batch& batch) const;
    static const SceneFile& Cached(const std::string& prefabPath);
    void Check(int depth) const;

    std::string _file;
    Json _objects;
};

}  // namespace engine
