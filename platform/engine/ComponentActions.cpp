/*
 * Keeps a process-wide table of callable operations keyed by component type and action, and runs
 * one for content that stores such a pair with an object handle. Registration fills the table, and
 * reading a call checks its names against the table and the object. Invoke looks everything up
 * again, because the object or its component may have gone in between.
 */
#include "platform/engine/ComponentActions.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

// Built on the first call, so registrations run by static initialisers in other source files find
// it ready, whatever order they run in.
std::map<std::string, ComponentActions::Action, std::less<>>& Table() {
    static std::map<std::string, ComponentActions::Action, std::less<>> table;
    return table;
}

std::string Key(std::string_view type, std::string_view action) {
    // "Game" and "DebugFinishBad" give "Game.DebugFinishBad".
    return std::string(type) + "." + std::string(action);
}

Component* ComponentNamed(const GameObject& object, std::string_view type) {
    // With several components of one type on the object, the first in its list is taken.
    for (auto& c : object.components())
        if (c->TypeName() == type) return c.get();
    return nullptr;
}

}  // namespace

void ComponentActions::Add(const std::string& type, const std::string& action, Action call) {
    // A second registration under the same key replaces the first.
    Table()[Key(type, action)] = std::move(call);
}

const ComponentActions::Action* ComponentActions::Find(std::string_view type, std::string_view action) {
    auto it = Table().find(Key(type, action));
    // Map nodes stay in place as the table grows, so the pointer outlives later additions.
    return it == Table().end() ? nullptr : &it->second;
}

void ActionCall::Invoke() const {
    GameObject* object = target.Get();
    Component* c = object ? ComponentNamed(*object, component) : nullptr;
    const ComponentActions::Action* call = ComponentActions::Find(component, action);
    if (!c || !call) {
        Log::Warning("The call " + component + "." + action + " has no target any more");
        return;
    }
    (*call)(*c);
}

void FieldReader<ActionCall>::Read(const Json& j, ActionCall& out, const ReadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("action"))
        ctx.Fail(R"(expected {"target": id, "component": type, "action": name})");
    // The copy narrows the field name for errors: for a field "onClick", a bad type name is
    // reported under "onClick.component".
    ReadContext part = ctx;
    part.field = ctx.field + ".component";
    FieldReader<std::string>::Read(j["component"], out.component, part);
    part.field = ctx.field + ".action";
    FieldReader<std::string>::Read(j["action"], out.action, part);
    part.field = ctx.field + ".target";
    GameObject* object = part.ResolveObject(j["target"]);
    if (!object) part.Fail("the call needs an object");
    if (!ComponentNamed(*object, out.component)) part.Fail("object '" + object->name() + "' has no " + out.component);
    if (!ComponentActions::Find(out.component, out.action))
        ctx.Fail(out.component + " offers no action '" + out.action + "'");
    out.target = Handle<GameObject>(object);
    // The three keys were required above, so another size means an extra key.
    if (j.size() != 3) ctx.Fail("unknown key beside target, component and action");
}

}  // namespace engine
