#include "kit/services/ConsentWindowTemplates.h"

#include <fstream>
#include <string>

#include "kit/services/LNGDPRDisplayAbstract.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneFile.h"

namespace Lumeno::Consent {

namespace {

constexpr const char* kValueField = "RemoteConfigValue";

void ReportBadTemplate(const std::string& file, const std::string& why) {
    engine::Log::Error("[Lumeno] Consent window template '" + file + "', field '" + kValueField +
                       "': " + why);
}

}  // namespace

int WindowTemplateValue(const engine::Prefab& prefab) {
    const std::string file = engine::SceneFile::PrefabPath(prefab.path).string();
    std::ifstream in(file);
    const engine::Json text = in ? engine::Json::parse(in, nullptr, false) : engine::Json();
    if (!text.is_object() || !text.contains("objects") || !text["objects"].is_array()) {
        ReportBadTemplate(file, "the file cannot be read");
        return -1;
    }
    for (const engine::Json& object : text["objects"]) {
        if (!object.is_object() || !object.contains("components")) continue;
        for (const engine::Json& component : object["components"]) {
            if (!component.is_object() || !component.contains("fields")) continue;
            const engine::Json& fields = component["fields"];
            if (!fields.is_object() || !fields.contains(kValueField)) continue;
            if (!fields[kValueField].is_number_integer()) {
                ReportBadTemplate(file, "not an integer");
                return -1;
            }
            return fields[kValueField].get<int>();
        }
    }
    return 0;
}

const engine::Prefab* ChooseWindowTemplate(std::span<const engine::Prefab> templates, int value) {
    if (templates.empty()) return nullptr;
    for (const int wanted : {value, 0}) {
        for (const engine::Prefab& prefab : templates) {
            if (WindowTemplateValue(prefab) != wanted) continue;
            if (wanted != value)
                engine::Log::Warning("[Lumeno] No consent window for GdprDisplay " + std::to_string(value) +
                                     ": the window of value 0 is shown");
            return &prefab;
        }
    }
    engine::Log::Warning("[Lumeno] No consent window for GdprDisplay " + std::to_string(value) +
                         ": the first window is shown");
    return &templates.front();
}

LNGDPRDisplayAbstract* InstantiateWindow(const engine::Prefab& prefab, engine::Transform& parent) {
    try {
        engine::GameObject& root = engine::Engine::Current().Instantiate(prefab, &parent);
        if (auto* window = root.GetComponentInChildren<LNGDPRDisplayAbstract>(true)) return window;
        engine::Log::Error("[Lumeno] Consent window template '" + prefab.path + "' has no consent window");
    } catch (const std::exception& e) {
        engine::Log::Error("[Lumeno] Consent window template '" + prefab.path +
                           "' cannot be made: " + e.what());
    }
    return nullptr;
}

}  // namespace Lumeno::Consent
