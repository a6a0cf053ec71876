/*
 * Turns scene and template JSON into checked object records, then builds live objects from them.
 * Loading runs ParseUnchecked, Check and Plan in that order; Check loads the included templates by
 * the same path, one level deeper. Instantiate opens an engine batch, lets Build create the
 * objects, recursing into templates, and reads the field values in a second pass, so that fields
 * can refer to objects listed later. Plans point into the JSON of the records, so the object list
 * must not change once Plan has run.
 */
#include "platform/engine/SceneFile.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {

// How messages name an object: by its name, else its template, else its place; with its id.
std::string Describe(const Json& object, size_t index) {
    // The index counts from 0: a third object with neither text is "#2", and with id 7 it becomes
    // "'#2' (id 7)". The id is dumped as JSON, so one of the wrong type can still be shown.
    std::string name;
    if (object.contains("name") && object["name"].is_string()) {
        name = object["name"].get<std::string>();
    } else if (object.contains("template") && object["template"].is_string()) {
        name = object["template"].get<std::string>();
    } else {
        name.append("#").append(std::to_string(index));
    }
    if (!object.contains("id")) return name;
    std::string described;
    described.append("'").append(name).append("' (id ").append(object["id"].dump()).append(")");
    return described;
}

}  // namespace

std::filesystem::path SceneFile::ScenePath(std::string_view sceneName) {
    return Content::Path("Scenes/" + std::string(sceneName) + ".json");
}

std::filesystem::path SceneFile::PrefabPath(std::string_view prefabPath) {
    return Content::Path(std::string(prefabPath) + ".json");
}

namespace {

// Where a file read without an engine keeps the templates its check reads: with the running
// engine's, which its instances would read them from, else for this file alone.
struct CheckTemplates {
    ContentCache& cache() { return engine ? engine->LoadedContent() : own; }
    Engine* engine = Engine::TryCurrent();
    ContentCache own;
};

}  // namespace

std::unique_ptr<SceneFile> SceneFile::Load(const std::filesystem::path& file) {
    CheckTemplates templates;
    // A cache local to this call may end on return; the shared pointers in `templateFile` keep the
    // templates alive.
    return Load(file, templates.cache(), 0);
}

std::unique_ptr<SceneFile> SceneFile::Load(Engine& engine, const std::filesystem::path& file) {
    return Load(file, engine.LoadedContent(), 0);
}

std::unique_ptr<SceneFile> SceneFile::Parse(const std::string& text, std::string fileLabel) {
    CheckTemplates templates;
    return Parse(text, std::move(fileLabel), templates.cache(), 0);
}

std::unique_ptr<SceneFile> SceneFile::Load(const std::filesystem::path& file, ContentCache& templates, int depth) {
    return Parse(Content::ReadText(file), file.string(), templates, depth);
}

std::unique_ptr<SceneFile> SceneFile::Parse(const std::string& text, std::string fileLabel,
                                            ContentCache& templates, int depth) {
    auto scene = ParseUnchecked(text, std::move(fileLabel));
    scene->Check(templates, depth);
    scene->Plan();
    return scene;
}

// Finds the field of every key once, so that an instance only sets values.
void SceneFile::Plan() {
    for (Object& o : _objects) {
        // Adds one plan per component, even an empty one, because Build finds them by the
        // component's index.
        for (const ComponentRecord& c : o.keys.components)
            o.componentFields.push_back(
                PlanFields(o, *c.registered->fields, c.fields, c.registered->type->name));
        if (!o.keys.overrides.is_object()) continue;
        for (auto& [type, values] : o.keys.overrides.items()) {
            // An unregistered type is no error yet: it gets an empty plan, and Build fails if the
            // object has no component of that name.
            const RegisteredComponent* registered = ComponentRegistry::Find(type);
            o.overrides.push_back(
                {type, registered,
                 registered ? PlanFields(o, *registered->fields, values, type) : FieldPlans{}});
        }
    }
}

SceneFile::FieldPlans SceneFile::PlanFields(const Object& object, const std::vector<FieldInfo>& fields,
                                            const Json& values, const std::string& type) const {
    FieldPlans plans;
    ReadContext context = Where(object, "", type);
    // Null means no fields; another value that is not an object is an error.
    if (values.is_null()) return plans;
    if (!values.is_object()) context.Fail("expected an object of fields");
    plans.reserve(values.size());
    for (auto& [key, value] : values.items()) {
        // Set before the lookup so that a failure names this key; each plan then keeps its own
        // copy of the context.
        context.field = key;
        auto info =
            std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
        if (info == fields.end()) context.Fail("unknown field");
        plans.push_back({&*info, &value, context});
    }
    return plans;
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
        // The empty parts are filled later: the plans by Plan, the template by Check.
        scene->_objects.push_back({ctx.object, ObjectRecord::Read(objects[i], ctx), {}, {}, nullptr});
    }
    return scene;
}

// A template is read, checked and kept at the check of the first file that includes it, so each
// template file is read once and its instances find it ready.
void SceneFile::Check(ContentCache& templates, int depth) const {
    // The file first asked for has depth 0, so templates may nest 16 deep and level 17 throws.
    if (depth > 16) throw ContentError(_file + ": templates nest too deeply (a template includes itself?)");
    std::set<long long> ids;
    for (const Object& o : _objects) {
        if (o.keys.id && !ids.insert(*o.keys.id).second) Where(o, "id").Fail("duplicate id");
        // Build uses this pointer without a test, so it must be set here for each object that
        // names a template.
        if (!o.keys.templatePath.empty()) o.templateFile = Cached(templates, o.keys.templatePath.path, depth + 1);
    }
    // A second pass, since a parent may be listed after its child.
    for (const Object& o : _objects)
        if (o.keys.parent && !ids.contains(*o.keys.parent))
            Where(o, "parent").Fail("no object with id " + std::to_string(*o.keys.parent));
    CheckParentsEndAtARoot();
}

// Walks up from each object with an id; meeting an id twice in one walk is a loop. With 1 under 2
// and 2 under 1, the walk from 1 sees 1, 2, then 1 again and fails. Objects without an id can't be
// a parent, so they can't be part of a loop. Relies on Check having found the ids unique and the
// parents known.
void SceneFile::CheckParentsEndAtARoot() const {
    std::map<long long, long long> parentOf;
    for (const Object& o : _objects)
        if (o.keys.id && o.keys.parent) parentOf[*o.keys.id] = *o.keys.parent;
    std::set<long long> reachRoot;
    for (const Object& o : _objects) {
        if (!o.keys.id) continue;
        std::set<long long> chain;
        // Stops at an id already known to reach a root. With 1 under 2 under 3, the first walk
        // records all three, and those from 2 and 3 end at once.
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
    // The context takes the component before the field, the reverse of this method's parameters.
    return {_file, object.label, std::move(component), std::move(field), nullptr};
}

// Works in three passes: create objects with their components, link parents, set active flags.
// Field values are only queued in `batch`, which nested templates fill too.
std::vector<GameObject*> SceneFile::Build(Engine& engine, Transform* parent, Batch& batch) const {
    // Each table has its own allocation, because queued entries point at it while nested builds
    // grow the list. A table per build keeps the ids of two instances of one template apart.
    IdTable& ids = *batch.ids.emplace_back(std::make_unique<IdTable>());
    std::vector<GameObject*> objects;
    objects.reserve(_objects.size());

    for (const Object& o : _objects) {
        const ObjectRecord& keys = o.keys;
        GameObject* object;
        if (!keys.templatePath.empty()) {
            // Built without a parent; the instance's root is linked in the second pass below like
            // the other objects.
            auto roots = o.templateFile->Build(engine, nullptr, batch);
            if (roots.size() != 1) Where(o).Fail("a template must have exactly one root object");
            object = roots.front();
            if (keys.name) object->SetName(*keys.name);
        } else {
            object = &engine.CreateObject(keys.name ? *keys.name : "GameObject");
            // Only objects created here are added; a template's root was already added by the
            // nested Build.
            batch.objects.push_back(object);
        }
        // Keys left out keep what the template or the new object already has.
        Transform& tr = object->transform();
        if (keys.position) tr.SetLocalPosition(*keys.position);
        if (keys.rotation) tr.SetLocalRotation(*keys.rotation);
        if (keys.scale) tr.SetLocalScale(*keys.scale);
        if (keys.tag) object->SetTag(*keys.tag);
        if (keys.layer) object->SetLayer(*keys.layer);
        for (size_t i = 0; i < keys.components.size(); ++i) {
            const ComponentRecord& c = keys.components[i];
            const ComponentType& type = *c.registered->type;
            Component& component = engine.AttachComponent(*object, type.create(), type);
            if (!c.enabled) component.SetEnabled(false);
            batch.components.push_back(&component);
            if (!o.componentFields[i].empty())
                batch.pending.push_back({&component, &o.componentFields[i], &ids});
        }
        // The nested Build has queued the template's own values by now, so overrides are read
        // after them and win. Their ids are looked up in this file's table, not the template's.
        for (const OverridePlan& override : o.overrides) {
            Component* target = nullptr;
            for (auto& c : object->components())
                if (c->TypeName() == override.type) target = c.get();
            if (!target) Where(o, "overrides").Fail("the template's root has no " + override.type);
            batch.pending.push_back({target, &override.fields, &ids});
        }
        // For a template instance, the id names the template's root.
        if (keys.id) ids[*keys.id] = object->id();
        objects.push_back(object);
    }

    std::vector<GameObject*> roots;
    for (size_t i = 0; i < _objects.size(); ++i) {
        const ObjectRecord& keys = _objects[i].keys;
        Transform* p = parent;
        if (keys.parent)
            p = &engine.LookupObject(ids.at(*keys.parent))->transform();
        else
            roots.push_back(objects[i]);
        if (p) objects[i]->transform().SetParent(p, false);
    }
    for (size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i].keys.active) objects[i]->SetActive(*_objects[i].keys.active);
    return roots;
}

void SceneFile::ReadPending(const Batch& batch) {
    for (const Pending& p : batch.pending)
        for (const FieldPlan& field : *p.fields) {
            // The plans belong to the file and are shared by its instances, while the id table
            // lives only as long as the batch. The guard clears the pointer even when the read
            // throws, so that no plan keeps one to a table that is gone.
            field.context.objectIds = p.ids;
            struct Unpoint {
                ReadContext& context;
                ~Unpoint() { context.objectIds = nullptr; }
            } unpoint{field.context};
            field.info->read(p.component, *field.value, field.context);
        }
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
        ReadPending(batch);
        if (beforeWake) beforeWake(roots);
    } catch (...) {
        // Nothing of a broken file stays in the world.
        engine.EndBatch({});
        // `roots` is still empty if Build threw, so the batch's own list is used; it also holds
        // objects made by nested templates.
        for (GameObject* o : batch.objects) engine.Destroy(*o);
        throw;
    }
    // Outside the try, so an exception from here on does not destroy the new objects.
    engine.EndBatch(batch.components);
    return roots;
}

std::shared_ptr<const SceneFile> SceneFile::Cached(ContentCache& templates, const std::string& prefabPath,
                                                   int depth) {
    return templates.GetNamed<const SceneFile>(
        Content::Root(), prefabPath, [&] { return PrefabPath(prefabPath); },
        [&](const std::filesystem::path& file) {
            // Passes on the same cache and depth, so that nested templates are kept together and
            // the nesting limit still counts.
            return std::shared_ptr<const SceneFile>(Load(file, templates, depth));
        });
}

GameObject& SceneFile::InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent) {
    return InstantiatePrefab(engine, prefab, parent, {});
}

GameObject& SceneFile::InstantiatePrefab(Engine& engine, const Prefab& prefab, Transform* parent,
                                         const std::function<void(GameObject& root)>& place) {
    if (prefab.empty()) throw ContentError("Instantiate: the template reference is empty");
    // The shared pointer keeps the file alive while it is instantiated, whatever happens to the
    // cache.
    const std::shared_ptr<const SceneFile> file = Cached(engine.LoadedContent(), prefab.path, 0);
    auto roots = file->Instantiate(engine, parent, [&](const std::vector<GameObject*>& built) {
        // Checked before anything wakes, so that the throw makes Instantiate destroy what it
        // built. It also makes `front` valid for `place` and for the return below.
        if (built.size() != 1)
            throw ContentError(file->_file + ": a template must have exactly one root object");
        if (place) place(*built.front());
    });
    return *roots.front();
}

}  // namespace engine
