#include "platform/engine/SceneFile.h"

#include <set>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {

const std::set<std::string, std::less<>> kObjectKeys = {"id",       "name",       "active",   "parent",
                                                        "position", "rotation",   "scale",    "tag",
                                                        "layer",    "components", "template", "overrides"};
const std::set<std::string, std::less<>> kComponentKeys = {"type", "enabled", "fields"};

std::string Describe(const Json& object, size_t index) {
    std::string name = object.contains("name") && object["name"].is_string()
                           ? object["name"].get<std::string>()
                       : object.contains("template") && object["template"].is_string()
                           ? object["template"].get<std::string>()
                           : "#" + std::to_string(index);
    if (object.contains("id")) name = "'" + name + "' (id " + object["id"].dump() + ")";
    return name;
}

// `object[key]`, read with a context that names the key.
template <class T>
T ReadKey(const Json& object, const char* key, const ReadContext& ctx) {
    T value{};
    FieldReader<T>::Read(object[key], value, {ctx.file, ctx.object, "", key});
    return value;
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
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        throw ContentError(scene->_file + ": not valid JSON: " + e.what());
    }
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array())
        throw ContentError(scene->_file + ": expected an object with a list 'objects'");
    scene->_objects = std::move(root["objects"]);
    return scene;
}

void SceneFile::Check(int depth) const {
    if (depth > 16) throw ContentError(_file + ": templates nest too deeply (a template includes itself?)");
    std::set<long long> ids;
    for (size_t i = 0; i < _objects.size(); ++i) {
        const Json& o = _objects[i];
        ReadContext ctx{_file, Describe(o, i), "", "", nullptr};
        if (!o.is_object()) ctx.Fail("expected an object");
        for (auto& [key, value] : o.items()) {
            ctx.field = key;
            if (!kObjectKeys.contains(key)) ctx.Fail("unknown key");
        }
        ctx.field.clear();
        if (o.contains("id")) {
            ctx.field = "id";
            if (!o["id"].is_number_integer()) ctx.Fail("expected a whole number");
            if (!ids.insert(o["id"].get<long long>()).second) ctx.Fail("duplicate id");
        }
        if (o.contains("template")) {
            ctx.field = "template";
            if (!o["template"].is_string()) ctx.Fail("expected a template path");
            if (o.contains("components")) ctx.Fail("a template instance takes overrides, not components");
            std::string path = o["template"].get<std::string>();
            if (!std::filesystem::exists(PrefabPath(path))) ctx.Fail("no template '" + path + "'");
            auto nested = ParseUnchecked(Content::ReadText(PrefabPath(path)), PrefabPath(path).string());
            nested->Check(depth + 1);
        }
        if (o.contains("components")) {
            ctx.field = "components";
            if (!o["components"].is_array()) ctx.Fail("expected a list");
            for (const Json& c : o["components"]) {
                ctx.field.clear();
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    ctx.Fail("a component needs a 'type'");
                ctx.component = c["type"].get<std::string>();
                for (auto& [key, value] : c.items()) {
                    ctx.field = key;
                    if (!kComponentKeys.contains(key)) ctx.Fail("unknown key");
                }
                ctx.field.clear();
                if (!ComponentRegistry::Find(ctx.component)) ctx.Fail("unknown component type");
                if (c.contains("enabled") && !c["enabled"].is_boolean()) {
                    ctx.field = "enabled";
                    ctx.Fail("expected true or false");
                }
            }
            ctx.component.clear();
        }
    }
    for (size_t i = 0; i < _objects.size(); ++i) {
        const Json& o = _objects[i];
        if (!o.contains("parent") || o["parent"].is_null()) continue;
        ReadContext ctx{_file, Describe(o, i), "", "parent", nullptr};
        if (!o["parent"].is_number_integer() || !ids.contains(o["parent"].get<long long>()))
            ctx.Fail("no object with id " + o["parent"].dump());
    }
}

std::vector<GameObject*> SceneFile::Build(Engine& engine, Transform* parent, Batch& batch) const {
    auto ids = std::make_shared<IdTable>();
    std::vector<GameObject*> objects;
    objects.reserve(_objects.size());

    for (size_t i = 0; i < _objects.size(); ++i) {
        const Json& o = _objects[i];
        ReadContext ctx{_file, Describe(o, i), "", "", nullptr};
        GameObject* object;
        if (o.contains("template")) {
            const SceneFile& t = Cached(engine, o["template"].get<std::string>());
            auto roots = t.Build(engine, nullptr, batch);
            if (roots.size() != 1) ctx.Fail("a template must have exactly one root object");
            object = roots.front();
        } else {
            object = &engine.CreateObject("GameObject");
            batch.objects.push_back(object);
        }
        if (o.contains("name")) object->SetName(ReadKey<std::string>(o, "name", ctx));
        Transform& tr = object->transform();
        if (o.contains("position")) tr.SetLocalPosition(ReadKey<Vec3>(o, "position", ctx));
        if (o.contains("rotation")) tr.SetLocalRotation(ReadKey<Quat>(o, "rotation", ctx));
        if (o.contains("scale")) tr.SetLocalScale(ReadKey<Vec3>(o, "scale", ctx));
        if (o.contains("tag")) object->SetTag(ReadKey<std::string>(o, "tag", ctx));
        if (o.contains("layer")) object->SetLayer(ReadKey<int>(o, "layer", ctx));
        if (o.contains("components")) {
            for (const Json& c : o["components"]) {
                const RegisteredComponent* reg = ComponentRegistry::Find(c["type"].get<std::string>());
                Component& component = engine.AttachComponent(*object, reg->type->create(), *reg->type);
                if (c.contains("enabled") && !c["enabled"].get<bool>()) component.SetEnabled(false);
                batch.components.push_back(&component);
                if (c.contains("fields"))
                    batch.pending.push_back({&component,
                                             reg->fields,
                                             &c["fields"],
                                             {_file, ctx.object, reg->type->name, "", ids.get()},
                                             ids});
            }
        }
        if (o.contains("overrides")) {
            ctx.field = "overrides";
            if (!o["overrides"].is_object()) ctx.Fail("expected an object of component types");
            for (auto& [type, values] : o["overrides"].items()) {
                Component* target = nullptr;
                for (auto& c : object->components())
                    if (c->TypeName() == type) target = c.get();
                if (!target) ctx.Fail("the template's root has no " + type);
                const RegisteredComponent* reg = ComponentRegistry::Find(type);
                batch.pending.push_back(
                    {target, reg->fields, &values, {_file, ctx.object, type, "", ids.get()}, ids});
            }
        }
        if (o.contains("id")) (*ids)[o["id"].get<long long>()] = object->id();
        objects.push_back(object);
    }

    std::vector<GameObject*> roots;
    for (size_t i = 0; i < _objects.size(); ++i) {
        const Json& o = _objects[i];
        Transform* p = parent;
        if (o.contains("parent") && !o["parent"].is_null())
            p = &engine.LookupObject(ids->at(o["parent"].get<long long>()))->transform();
        else
            roots.push_back(objects[i]);
        if (p) objects[i]->transform().SetParent(p, false);
    }
    for (size_t i = 0; i < _objects.size(); ++i) {
        const Json& o = _objects[i];
        if (o.contains("active"))
            objects[i]->SetActive(ReadKey<bool>(o, "active", {_file, Describe(o, i), "", "", nullptr}));
    }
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
    return *engine.LoadedContent().Get<const SceneFile>(
        file, [&] { return std::shared_ptr<const SceneFile>(Load(file)); });
}

GameObject& SceneFile::InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent) {
    return InstantiatePrefab(engine, prefab, parent, {});
}

GameObject& SceneFile::InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent,
                                         const std::function<void(GameObject& root)>& place) {
    if (prefab.empty()) throw ContentError("Instantiate: the template reference is empty");
    const SceneFile& file = Cached(engine, prefab.path);
    auto roots = file.Instantiate(engine, parent, [&](const std::vector<GameObject*>& built) {
        if (built.size() != 1)
            throw ContentError(file._file + ": a template must have exactly one root object");
        if (place) place(*built.front());
    });
    return *roots.front();
}

}  // namespace engine
