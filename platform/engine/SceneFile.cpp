#include "platform/engine/SceneFile.h"

#include <map>
#include <set>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {

// How messages name an object: by its name, else its template, else its place; with its id.
std::string Describe(const Json& object, size_t index) {
    std::string name = object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>()
                       : object.contains("template") && object["template"].is_string()
                           ? object["template"].get<std::string>()
                           : "#" + std::to_string(index);
    if (object.contains("id")) name = "'" + name + "' (id " + object["id"].dump() + ")";
    return name;
}

}  // namespace

std::filesystem::path SceneFile::ScenePath(std::string_view sceneName) {
    return Content::Path("Scenes/" + std::string(sceneName) + ".json");
}

std::filesystem::path SceneFile::PrefabPath(std::string_view prefabPath) {
    return Content::Path(std::string(prefabPath) + ".json");
}

std::unique_ptr<SceneFile> SceneFile::Load(const std::filesystem::path& file) {
    return Parse(Content::ReadText(file), file.string());
}

std::unique_ptr<SceneFile> SceneFile::Parse(const std::string& text, std::string fileLabel) {
    auto scene = ParseUnchecked(text, std::move(fileLabel));
    scene->Check(0);
    return scene;
}

std::unique_ptr<SceneFile> SceneFile::ParseUnchecked(const std::string& text, std::string fileLabel) {
    auto scene = std::unique_ptr<SceneFile>(new SceneFile());
    scene->_file = std::move(fileLabel);
    Json root = Content::ParseJson(text, scene->_file);
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array())
        throw ContentError(scene->_file + ": expected an object with a list 'objects'");
    const Json& objects = root["objects"];
    scene->_objects.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        ReadContext ctx{scene->_file, Describe(objects[i], i), "", "", nullptr};
        scene->_objects.push_back({ctx.object, ObjectRecord::Read(objects[i], ctx)});
    }
    return scene;
}

void SceneFile::Check(int depth) const {
    if (depth > 16) throw ContentError(_file + ": templates nest too deeply (a template includes itself?)");
    std::set<long long> ids;
    for (const Object& o : _objects) {
        if (o.keys.id && !ids.insert(*o.keys.id).second) Where(o, "id").Fail("duplicate id");
        if (!o.keys.templatePath.empty()) {
            std::filesystem::path file = PrefabPath(o.keys.templatePath.path);
            ParseUnchecked(Content::ReadText(file), file.string())->Check(depth + 1);
        }
    }
    for (const Object& o : _objects)
        if (o.keys.parent && !ids.contains(*o.keys.parent))
            Where(o, "parent").Fail("no object with id " + std::to_string(*o.keys.parent));
    CheckParentsEndAtARoot();
}

void SceneFile::CheckParentsEndAtARoot() const {
    std::map<long long, long long> parentOf;
    for (const Object& o : _objects)
        if (o.keys.id && o.keys.parent) parentOf[*o.keys.id] = *o.keys.parent;
    std::set<long long> reachRoot;
    for (const Object& o : _objects) {
        if (!o.keys.id) continue;
        std::set<long long> chain;
        for (long long at = *o.keys.id; !reachRoot.contains(at);) {
            if (!chain.insert(at).second) Where(o, "parent").Fail("the parents form a loop");
            auto up = parentOf.find(at);
            if (up == parentOf.end()) break;
            at = up->second;
        }
        reachRoot.insert(chain.begin(), chain.end());
    }
}

ReadContext SceneFile::Where(const Object& object, std::string field, std::string component) const {
    return {_file, object.label, std::move(component), std::move(field), nullptr};
}

std::vector<GameObject*> SceneFile::Build(Engine& engine, Transform* parent, Batch& batch) const {
    auto ids = std::make_shared<IdTable>();
    std::vector<GameObject*> objects;
    objects.reserve(_objects.size());

    for (const Object& o : _objects) {
        auto readLater = [&](Component& component, const std::vector<FieldInfo>& fields, const Json& values,
                             const std::string& type) {
            ReadContext context = Where(o, "", type);
            context.objectIds = ids.get();
            batch.pending.push_back({&component, &fields, &values, std::move(context), ids});
        };
        const ObjectRecord& keys = o.keys;
        GameObject* object;
        if (!keys.templatePath.empty()) {
            auto roots = Cached(engine, keys.templatePath.path).Build(engine, nullptr, batch);
            if (roots.size() != 1) Where(o).Fail("a template must have exactly one root object");
            object = roots.front();
        } else {
            object = &engine.CreateObject("GameObject");
            batch.objects.push_back(object);
        }
        if (keys.name) object->SetName(*keys.name);
        Transform& tr = object->transform();
        if (keys.position) tr.SetLocalPosition(*keys.position);
        if (keys.rotation) tr.SetLocalRotation(*keys.rotation);
        if (keys.scale) tr.SetLocalScale(*keys.scale);
        if (keys.tag) object->SetTag(*keys.tag);
        if (keys.layer) object->SetLayer(*keys.layer);
        for (const ComponentRecord& c : keys.components) {
            const RegisteredComponent& reg = *c.registered;
            Component& component = engine.AttachComponent(*object, reg.type->create(), *reg.type);
            if (!c.enabled) component.SetEnabled(false);
            batch.components.push_back(&component);
            readLater(component, *reg.fields, c.fields, reg.type->name);
        }
        if (keys.overrides.is_object()) {
            for (auto& [type, values] : keys.overrides.items()) {
                Component* target = nullptr;
                for (auto& c : object->components())
                    if (c->TypeName() == type) target = c.get();
                if (!target) Where(o, "overrides").Fail("the template's root has no " + type);
                const RegisteredComponent* reg = ComponentRegistry::Find(type);
                readLater(*target, *reg->fields, values, type);
            }
        }
        if (keys.id) (*ids)[*keys.id] = object->id();
        objects.push_back(object);
    }

    std::vector<GameObject*> roots;
    for (size_t i = 0; i < _objects.size(); ++i) {
        const ObjectRecord& keys = _objects[i].keys;
        Transform* p = parent;
        if (keys.parent)
            p = &engine.LookupObject(ids->at(*keys.parent))->transform();
        else
            roots.push_back(objects[i]);
        if (p) objects[i]->transform().SetParent(p, false);
    }
    for (size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i].keys.active) objects[i]->SetActive(*_objects[i].keys.active);
    return roots;
}
std::vector<GameObject*> SceneFile::Instantiate(Engine& engine, Transform* parent) const {
    return Instantiate(engine, parent, {});
}

std::vector<GameObject*> SceneFile::Instantiate(Engine& engine, Transform* parent,
                                                const BeforeWake& beforeWake) const {
    Batch batch;
    engine.BeginBatch();
    std::vector<GameObject*> roots;
    try {
        roots = Build(engine, parent, batch);
        for (auto& p : batch.pending) ReadFields(p.component, *p.fields, *p.values, p.context);
        if (beforeWake) beforeWake(roots);
    } catch (...) {
        // Nothing of a broken file stays in the world.
        engine.EndBatch({});
        for (GameObject* o : batch.objects) engine.Destroy(*o);
        throw;
    }
    engine.EndBatch(batch.components);
    return roots;
}

const SceneFile& SceneFile::Cached(Engine& engine, const std::string& prefabPath) {
    const std::filesystem::path file = PrefabPath(prefabPath);
    return *engine.LoadedContent().Get<const SceneFile>(file, [&] { return std::shared_ptr<const SceneFile>(Load(file)); });
}

GameObject& SceneFile::InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent) {
    return InstantiatePrefab(engine, prefab, parent, {});
}

GameObject& SceneFile::InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent,
                                         const std::function<void(GameObject& root)>& place) {
    if (prefab.empty()) throw ContentError("Instantiate: the template reference is empty");
    const SceneFile& file = Cached(engine, prefab.path);
    auto roots = file.Instantiate(engine, parent, [&](const std::vector<GameObject*>& built) {
        if (built.size() != 1) throw ContentError(file._file + ": a template must have exactly one root object");
        if (place) place(*built.front());
    });
    return *roots.front();
}

}  // namespace engine
