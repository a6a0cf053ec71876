/*
 * Checks how an object's kind is found and coloured. A component's type name gives a kind, an
 * object takes the kind from its components or from its parent, and the kind then picks the
 * colour. The component classes used here are empty, since only their type names matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "KindComponents.h"
#include "SceneBuilding.h"
#include "platform/frontend/ObjectKind.h"

namespace engine::frontend {
namespace {

TEST(ObjectKindTest, TheComponentsKindTellsWhatAnObjectIs) {
    // Names are not matched by the words in them: DoorsManager and KeyUI contain Door and Key and
    // are still Plain.
    const std::pair<const char*, ObjectKind> cases[] = {
        {"SimpleDoor", ObjectKind::Door},
        {"FakeDoor", ObjectKind::Door},
        {"LevelDoor", ObjectKind::Door},
        {"FinishGameDoor", ObjectKind::Door},
        {"Key", ObjectKind::Key},
        {"Card", ObjectKind::Key},
        {"Note", ObjectKind::Note},
        {"Code", ObjectKind::Note},
        {"Enemy", ObjectKind::Enemy},
        {"AIBrain", ObjectKind::Enemy},
        {"GhostTriggerEnemy", ObjectKind::Figure},
        {"Kid", ObjectKind::Figure},
        {"Character", ObjectKind::Player},
        {"Renderer", ObjectKind::Plain},
        {"DoorsManager", ObjectKind::Plain},
        {"KeyUI", ObjectKind::Plain},
    };
    for (auto [type, kind] : cases) EXPECT_EQ(KindOfComponent(type), kind) << type;
}

TEST(ObjectKindTest, AnObjectTakesTheKindOfTheComponentThatHasOne) {
    Engine engine;
    GameObject& door = engine.CreateObject("Anything");
    testing::AddRenderer(door, "Box", Color::White());
    EXPECT_EQ(KindOf(door), ObjectKind::Plain);
    // The same object was Plain a line ago, so a component added later still changes the answer,
    // and the renderer beside it does not hide the door.
    door.AddComponent<testing::kinds::SimpleDoor>();
    EXPECT_EQ(KindOf(door), ObjectKind::Door);

    GameObject& named = engine.CreateObject("Key");
    testing::AddRenderer(named, "Box", Color::White());
    EXPECT_EQ(KindOf(named), ObjectKind::Plain) << "the object's name tells nothing";

    GameObject& key = engine.CreateObject("Anything");
    key.AddComponent<testing::kinds::Key>();
    GameObject& model = engine.CreateObject("Model");
    // The model has no component that tells a kind, so the answer must come from the transform's
    // parent.
    model.transform().SetParent(&key.transform());
    EXPECT_EQ(KindOf(model), ObjectKind::Key) << "a model shows what its parent is";
}

TEST(ObjectKindTest, EveryKindHasAColourOfItsOwnAndKeepsTheFade) {
    // The alpha differs from 1 so that a kind's colour that dropped the fade would show. Plain
    // gives the object's own colour back whole.
    const Color own{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(KindColor(ObjectKind::Plain, own), own);
    // Alpha is left out, as it is the same for all; two kinds sharing a colour would leave fewer
    // than six entries.
    std::set<std::tuple<float, float, float>> colours;
    for (ObjectKind kind : {ObjectKind::Player, ObjectKind::Door, ObjectKind::Key, ObjectKind::Note,
                            ObjectKind::Enemy, ObjectKind::Figure}) {
        Color c = KindColor(kind, own);
        EXPECT_FLOAT_EQ(c.a, own.a);
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 6u);
}

}  // namespace
}  // namespace engine::frontend
