// A level built from the content's level template with a floor and the
// interactables a test adds; the player is moved into an item's trigger to
// touch it, as walking there would.
#pragma once

#include <string>
#include <vector>

#include "game/flow/Game.h"
#include "game/player/Character.h"
#include "game/player/CharacterInventory.h"
#include "game/player/CharacterMove.h"
#include "game/ui/MessageUI.h"
#include "game/ui/NoteUI.h"
#include "platform/engine/SceneFile.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "tests/game/GameTestSupport.h"

namespace game::testing {

class RoadFixture : public GameTest {
protected:
    // `objects` are more scene objects (ids from 300 on), written as in a scene file.
    void Build(const std::string& objects) {
        std::string text = R"({"objects": [
            {"id": 1, "template": "Templates/Level", "overrides": {"Game": {"_debug": true}}},
            {"id": 100, "name": "Floor", "position": [0, -0.5, 0],
             "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
            {"id": 200, "name": "Start", "components": [{"type": "StartLevel"}]})";
        if (!objects.empty()) text += ", " + objects;
        text += "]}";
        for (auto* root : engine::SceneFile::Parse(text, "road")->Instantiate(engine, nullptr))
            roots.emplace_back(root);
        engine.Step(kFrame);
        character = engine.FindObjectOfType<Character>();
        inventory = character->CharacterInventory();
    }

    // Among the objects still in the scene, and the roots they have been moved to.
    engine::GameObject* Object(const std::string& name) const {
        std::vector<engine::GameObject*> live;
        for (const auto& root : roots)
            if (auto* object = root.Get()) live.push_back(object);
        auto* found = FindByName(live, name);
        return found ? found : engine.FindObject(name);
    }
    template <class T>
    T* Find(const std::string& name) const {
        auto* object = Object(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Stands the player where `name` is and lets the contact happen.
    void Touch(const std::string& name) {
        engine::Vec3 at = Object(name)->transform().position();
        character->transform().SetPosition({at.x, 0.0f, at.z});
        Run(0.1f);
    }
    // Takes the player well away from every item, so the next touch is a new contact.
    void StepAway() {
        character->transform().SetPosition({15.0f, 0.0f, -15.0f});
        Run(0.1f);
    }

    std::string Hint() const {
        auto* hint = engine.FindObjectOfType<MessageUI>(true);
        auto* text = Object("HintText");
        return hint && hint->IsShowing() ? text->GetComponent<engine::Text>()->text() : std::string();
    }
    bool Exists(const std::string& name) const {
        auto* object = Object(name);
        return object && !object->IsDestroying();
    }
    bool InputOn() const { return character->CharacterMove()->IsActive(); }

    std::vector<engine::Handle<engine::GameObject>> roots;
    Character* character = nullptr;
    CharacterInventory* inventory = nullptr;
};

// An interactable's trigger and pipeline, for scene text: `tasks` is the pipeline's task list.
inline std::string Interactable(int id, const std::string& name, const std::string& type,
                                const std::string& fields, const std::string& position,
                                const std::string& tasks) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "position": )" + position +
           R"(, "components": [
               {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.6, "center": [0, 0.9, 0]}},
               {"type": "PipelineTask", "fields": {"_tasks": )" +
           tasks + R"(}},
               {"type": ")" +
           type + R"(", "fields": )" + fields + "}]}";
}

}  // namespace game::testing
