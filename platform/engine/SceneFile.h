// Scene and template files: JSON lists of objects with ids, names, active
// flags, parents, local poses and components with their serialized fields.
//   {"objects": [{"id": 1, "name": "Exit", "position": [0, 0, 14],
//                 "components": [{"type": "FinishLevel", "fields": {...}}]},
//                {"id": 2, "template": "Templates/Player", "parent": 1,
//                 "overrides": {"CharacterMove": {"_isLobby": true}}}]}
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/ObjectRecord.h"

namespace engine {

class ContentCache;
class Engine;

class SceneFile {
public:
    static std::filesystem::path ScenePath(std::string_view sceneName);
    static std::filesystem::path PrefabPath(std::string_view prefabPath);

    // Reads every object's keys and checks their relations: unique ids, known parents, templates.
    // The templates it includes are read into `engine`'s content, or the running engine's.
    static std::unique_ptr<SceneFile> Load(Engine& engine, const std::filesystem::path& file);
    static std::unique_ptr<SceneFile> Load(const std::filesystem::path& file);
    static std::unique_ptr<SceneFile> Parse(const std::string& text, std::string fileLabel);

    // Creates the objects under `parent`, fills their fields and wakes them; returns the roots.
    std::vector<GameObject*> Instantiate(Engine& engine, Transform* parent) const;
    // The same, running `beforeWake` with the roots once every object exists with its fields read
    // and none has awoken; a file that fails before that point never reaches it.
    using BeforeWake = std::function<void(const std::vector<GameObject*>& roots)>;
    std::vector<GameObject*> Instantiate(Engine& engine, Transform* parent, const BeforeWake& beforeWake) const;
    // Templates are loaded once per file and kept by the engine.
    static GameObject& InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent);
    // The same, with `place` posing the root before anything wakes.
    static GameObject& InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent,
                                         const std::function<void(GameObject& root)>& place);

    std::size_t ObjectCount() const { return _objects.size(); }

private:
    using IdTable = std::unordered_map<long long, HandleId>;
    // One key of a component's fields in the file, with the field it sets found once.
    struct FieldPlan {
        const FieldInfo* info;
        const Json* value;
        // Points at the instance's id table for the length of one read (reads run one at a time
        // on the main thread); the texts are there for messages only.
        mutable ReadContext context;
    };
    using FieldPlans = std::vector<FieldPlan>;
    struct OverridePlan {
        std::string type;
        const RegisteredComponent* registered;  // null when no component has that name
        FieldPlans fields;
    };
    // Field values are read once every object of the batch exists.
    struct Pending {
        Component* component;
        const FieldPlans* fields;
        const IdTable* ids;
    };
    struct Batch {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        std::vector<Pending> pending;
        std::vector<std::unique_ptr<IdTable>> ids;  // one per file built
    };

    struct Object {
        std::string label;  // how messages name it
        ObjectRecord keys;
        std::vector<FieldPlans> componentFields;  // one per component of `keys`
        std::vector<OverridePlan> overrides;
        // The template it instances, found when the file is checked.
        mutable std::shared_ptr<const SceneFile> templateFile;
    };

    // `depth` counts the templates that include this file, to stop one that includes itself.
    static std::unique_ptr<SceneFile> Load(const std::filesystem::path& file, ContentCache& templates, int depth);
    static std::unique_ptr<SceneFile> Parse(const std::string& text, std::string fileLabel,
                                            ContentCache& templates, int depth);
    static std::unique_ptr<SceneFile> ParseUnchecked(const std::string& text, std::string fileLabel);
    void Plan();
    FieldPlans PlanFields(const Object& object, const std::vector<FieldInfo>& fields, const Json& values,
                          const std::string& type) const;
    std::vector<GameObject*> Build(Engine& engine, Transform* parent, Batch& batch) const;
    static void ReadPending(const Batch& batch);
    static std::shared_ptr<const SceneFile> Cached(ContentCache& templates, const std::string& prefabPath,
                                                   int depth);
    void Check(ContentCache& templates, int depth) const;
    void CheckParentsEndAtARoot() const;
    ReadContext Where(const Object& object, std::string field = "", std::string component = "") const;

    std::string _file;
    std::vector<Object> _objects;
};

}  // namespace engine
