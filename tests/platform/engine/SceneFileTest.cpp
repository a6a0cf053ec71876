/*
 * Exercises scene loading end to end: scene JSON becomes live objects, and the checks read back
 * the hierarchy, field values, references and log lines. Lamp and LampSwitch are the component
 * types the scenes name, and Lamp copies part of its state in Awake so that a test can tell what
 * was in place before it woke. LoadScene only files a request, which the next Step carries out, so
 * the tests call the two in that order. The shared fixture gathers log lines and the names passed
 * to its scene-loaded listener; the parameterized part at the end feeds it broken content.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFile.h"

namespace engine {
namespace {

class LampSwitch : public Component {
public:
    // The string is the key a scene writes under "fields"; the member pointer says where the value
    // goes.
    static void DeclareFields(Fields<LampSwitch>& f) { f("_on", &LampSwitch::on); }
    bool on = false;
};

class Lamp : public Component {
public:
    static void DeclareFields(Fields<Lamp>& f) {
        // The minimum makes a negative value out of range, which gives a warning and keeps the
        // default; a value of the wrong type is an error that refuses the whole scene.
        f("_brightness", &Lamp::brightness).Min(0);
        f("_label", &Lamp::label);
        f("_tint", &Lamp::tint);
        f("_target", &Lamp::target);
        // Resolves to the LampSwitch on the object referred to; if that object has none, the load
        // fails with "has no LampSwitch".
        f("_switch", &Lamp::lampSwitch);
    }
    // Takes a snapshot, because fields read after the load can't show whether they were set before
    // or after waking.
    void Awake() override {
        brightnessAtAwake = brightness;
        switchAtAwake = lampSwitch.Get() != nullptr;
        positionAtAwake = transform().position();
    }
    float brightness = 1.0f;
    std::string label = "lamp";
    Color tint;
    Handle<GameObject> target;
    Handle<LampSwitch> lampSwitch;
    // Min(0) keeps a loaded brightness from being -1, so this value can't be mistaken for a
    // snapshot of a loaded one.
    float brightnessAtAwake = -1.0f;
    bool switchAtAwake = false;
    Vec3 positionAtAwake;
};

// Makes the type known under the name a scene gives in "type"; a name that isn't registered is
// reported as an unknown component type.
REGISTER_COMPONENT(Lamp);
REGISTER_COMPONENT(LampSwitch);

// Inside namespace engine a plain `testing` means engine::testing from the helpers, so
// GoogleTest's own names need the leading `::`.
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.OnSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
    }
    // An ASSERT that fails here returns from this helper only, and the calling test goes on.
    void LoadHall() {
        engine.LoadScene("Hall");
        engine.Step(0.02f);
        ASSERT_EQ(engine.ActiveSceneName(), "Hall");
    }
    // Throws instead of returning null, so callers can use the reference at once and a missing
    // object fails the test by name. Inactive objects count as missing, since FindObject passes
    // over them.
    GameObject& Find(std::string_view name) {
        GameObject* o = engine.FindObject(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    // Members are built in this order and destroyed in reverse: the catcher hears the engine from
    // start to end, and the content root is set before the engine exists and restored after it is
    // gone.
    testing::LogCatcher log;
    testing::FixtureContent content;
    Engine engine;
    std::vector<std::string> loaded;  // what the scene-loaded listener heard
};

// Compares each axis with a tolerance, as poses that went through rotations carry rounding errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(SceneFileTest, ASceneLoadsItsObjectsHierarchyAndFieldsBeforeAnyAwake) {
    LoadHall();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    GameObject& hall = Find("Hall");
    // The children are checked by index, so their order counts as well as their number.
    ASSERT_EQ(hall.transform().childCount(), 3);
    EXPECT_EQ(hall.transform().GetChild(0)->gameObject().name(), "Ceiling");
    EXPECT_EQ(hall.transform().GetChild(1)->gameObject().name(), "Switch");
    EXPECT_EQ(hall.transform().GetChild(2)->gameObject().name(), "Corner Lamp");

    GameObject& ceiling = Find("Ceiling");
    ExpectNear(ceiling.transform().position(), {1, 5, 3});
    // An unrotated object faces +Z; facing +X takes a quarter turn about Y.
    ExpectNear(ceiling.transform().forward(), {1, 0, 0});
    auto* lamp = ceiling.GetComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->brightness, 2.5f);
    // Had Awake run before the fields were set, the snapshot would hold the default 1.0.
    EXPECT_EQ(lamp->brightnessAtAwake, 2.5f);
    // The switch sits on another object, so references between objects must be resolved before the
    // first Awake as well.
    EXPECT_TRUE(lamp->switchAtAwake);
    EXPECT_EQ(lamp->label, "ceiling");
    // The green channel is 128/255, about 0.502, and not exactly one half.
    EXPECT_EQ(lamp->tint, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(lamp->target.Get(), &Find("Door"));
    EXPECT_EQ(lamp->lampSwitch.Get(), Find("Switch").GetComponent<LampSwitch>());
    EXPECT_TRUE(lamp->lampSwitch->on);

    GameObject& door = Find("Door");
    EXPECT_EQ(door.tag(), "Exit");
    EXPECT_EQ(door.layer(), 3);
    EXPECT_EQ(door.transform().parent(), nullptr);
}

TEST_F(SceneFileTest, ReloadingTheActiveSceneReplacesItsObjectsWithFreshOnes) {
    LoadHall();
    // A handle follows one object, not a name: it must read empty after the reload although a new
    // "Ceiling" exists.
    Handle<GameObject> oldCeiling(Find("Ceiling"));
    engine.LoadScene(engine.ActiveSceneName());
    engine.Step(0.02f);
    EXPECT_FALSE(oldCeiling);
    EXPECT_NE(engine.FindObject("Ceiling"), nullptr);
    // Passing true counts inactive objects too: Ceiling, Corner Lamp and Spare. Lamps left over
    // from the first load would raise the number.
    EXPECT_EQ(engine.FindObjectsOfType<Lamp>(true).size(), 3u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Hall", "Hall"}));
}

TEST_F(SceneFileTest, ATemplateInstanceTakesItsOverridesAndKeepsItsOwnReferences) {
    LoadHall();
    GameObject& corner = Find("Corner Lamp");
    ExpectNear(corner.transform().position(), {5, 2, 3});
    auto* lamp = corner.GetComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->label, "standing") << "from the template";
    EXPECT_EQ(lamp->brightness, 0.5f) << "from the override";
    // Ids are looked up where they are written: the override's target among the scene's objects,
    // the template's switch among the template's own. The same number can therefore stand for
    // different objects in the two.
    EXPECT_EQ(lamp->target.Get(), &Find("Door")) << "an override refers to the scene's ids";
    ASSERT_EQ(corner.transform().childCount(), 1);
    GameObject& cord = corner.transform().GetChild(0)->gameObject();
    EXPECT_EQ(cord.name(), "Pull Cord");
    EXPECT_EQ(lamp->lampSwitch.Get(), cord.GetComponent<LampSwitch>()) << "the template's ids are its own";
}

TEST_F(SceneFileTest, AnInactiveObjectIsCreatedButNotAwoken) {
    LoadHall();
    EXPECT_EQ(engine.FindObject("Spare"), nullptr);
    // The lookup by name skips inactive objects, so the spare lamp is reached through the type
    // search that includes them; taking the last entry relies on Spare coming last in that result.
    std::vector<Lamp*> lamps = engine.FindObjectsOfType<Lamp>(true);
    ASSERT_EQ(lamps.size(), 3u);
    GameObject& spare = lamps.back()->gameObject();
    EXPECT_EQ(spare.name(), "Spare");
    EXPECT_FALSE(spare.activeSelf());
    EXPECT_FALSE(lamps.back()->HasAwoken());
    // Activation wakes the component within the call, with no Step in between.
    spare.SetActive(true);
    EXPECT_TRUE(lamps.back()->HasAwoken());
}

TEST_F(SceneFileTest, InstantiatingATemplateWakesItBeforeReturningAndEachCopyIsSeparate) {
    const Prefab prefab{"Templates/StandingLamp"};
    // The pose passed here has to be applied before Awake runs, which positionAtAwake confirms
    // below.
    GameObject& first = engine.Instantiate(prefab, {0, 0, 5}, Quat::Euler({0, 180, 0}));
    GameObject& second = engine.Instantiate(prefab);
    auto* lamp = first.GetComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->HasAwoken());
    EXPECT_TRUE(lamp->switchAtAwake);
    ExpectNear(first.transform().position(), {0, 0, 5});
    ExpectNear(lamp->positionAtAwake, {0, 0, 5});
    // Half a turn about Y takes the forward direction from +Z to -Z.
    ExpectNear(first.transform().forward(), {0, 0, -1});
    // Each copy must point at the switch on its own child; a reference shared between copies would
    // fail one of these two checks.
    EXPECT_EQ(lamp->lampSwitch.Get(), first.transform().GetChild(0)->gameObject().GetComponent<LampSwitch>());
    EXPECT_EQ(second.GetComponent<Lamp>()->lampSwitch.Get(),
              second.transform().GetChild(0)->gameObject().GetComponent<LampSwitch>());
    // Two copies of two objects each: the lamp and its pull cord.
    EXPECT_EQ(engine.ObjectCount(), 4u);
}

TEST_F(SceneFileTest, ATemplateWithTwoRootsIsRefusedAndNothingOfItWakesOrStays) {
    EXPECT_THROW(engine.Instantiate(Prefab{"Templates/TwoRoots"}), ContentError);
    // Objects of the refused template may still be found until the next Step, but none of them may
    // have awoken. The count is checked after that Step.
    for (Lamp* lamp : engine.FindObjectsOfType<Lamp>(true)) EXPECT_FALSE(lamp->HasAwoken());
    engine.Step(0.02f);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(SceneFileTest, AnOutOfRangeValueKeepsTheDefaultWithAWarningNamingTheField) {
    // The second argument stands in for a file name, and the warning checked below starts with it.
    auto file = SceneFile::Parse(R"({"objects": [{"id": 1, "name": "Dim",
        "components": [{"type": "Lamp", "fields": {"_brightness": -3}}]}]})",
                                 "inline.json");
    auto roots = file->Instantiate(engine, nullptr);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Lamp>()->brightness, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "inline.json: object 'Dim' (id 1), component 'Lamp', field '_brightness'"));
}

TEST_F(SceneFileTest, ScenesLoadByBuildIndexAndAnIndexOutOfRangeIsAnError) {
    // Indexes follow the list: 0 is Empty and 1 is Hall. That makes 2 the first index past the
    // end, and -1 the first below the start.
    engine.SetBuildList({"Empty", "Hall"});
    engine.LoadScene(1);
    engine.Step(0.02f);
    EXPECT_EQ(engine.ActiveSceneName(), "Hall");
    EXPECT_EQ(engine.ActiveSceneBuildIndex(), 1);

    for (int index : {2, -1}) {
        engine.LoadScene(index);
        // A refused index leaves no request behind, so the Step after the loop keeps Hall running.
        EXPECT_FALSE(engine.SceneLoadPending());
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "Scene build index " + std::to_string(index) + " is out of range"));
    }
    engine.Step(0.02f);
    EXPECT_EQ(engine.ActiveSceneName(), "Hall");
    EXPECT_NE(engine.FindObject("Ceiling"), nullptr);
}

TEST_F(SceneFileTest, ASecondLoadInTheSameFrameReplacesTheFirstWithAWarningNamingBoth) {
    engine.LoadScene("Hall");
    engine.LoadScene("Empty");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Hall'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Empty'"));
    engine.Step(0.02f);
    // The replaced request is dropped before it runs, so its listeners never hear of "Hall".
    EXPECT_EQ(loaded, (std::vector<std::string>{"Empty"}));
    EXPECT_EQ(engine.ActiveSceneName(), "Empty");
    EXPECT_EQ(engine.FindObject("Ceiling"), nullptr) << "nothing of the replaced load is built";

    // A load requested once the first is done is a load of its own, without a warning.
    const int warnings = log.Count(LogLevel::Warning);
    engine.LoadScene("Hall");
    engine.Step(0.02f);
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Empty", "Hall"}));
}

// Shows whether a frame got as far as Update after the scene load.
class FrameCounter : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(SceneFileTest, AThrowingSceneLoadedListenerIsLoggedAndTheOtherListenersAndTheFrameGoOn) {
    // Registered between the fixture's listener and the one below, so there is a listener on
    // either side of the throwing one.
    engine.OnSceneLoaded([](const std::string&) { throw std::runtime_error("listener boom"); });
    std::vector<std::string> heardAfter;
    engine.OnSceneLoaded([&heardAfter](const std::string& name) { heardAfter.push_back(name); });
    GameObject& keeper = engine.CreateObject("keeper");
    auto& counter = keeper.AddComponent<FrameCounter>();
    // Loading Hall would otherwise destroy the keeper, and `counter` would refer to a component
    // that is gone.
    engine.DontDestroyOnLoad(keeper);

    engine.LoadScene("Hall");
    EXPECT_NO_THROW(engine.Step(0.02f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene-loaded listener of 'Hall': listener boom"));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Hall"}));
    EXPECT_EQ(heardAfter, (std::vector<std::string>{"Hall"}));
    EXPECT_EQ(counter.updates, 1) << "the frame went on past the load";
}

// ------------------------------------------------------------------ errors

struct BadScene {
    // Passed to LoadScene and also used as the test's name suffix, where GoogleTest accepts only
    // letters, digits and underscores.
    const char* scene;
    std::vector<std::string> mentions;  // each must appear in the one error line, the bad file first
};

// GoogleTest finds this overload by argument type and uses it to print the parameter in messages.
void PrintTo(const BadScene& c, std::ostream* out) {
    *out << c.scene;
}

class BadScenes : public SceneFileTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadScenes, AreReportedWithWhereAndLeaveTheRunningSceneLoaded) {
    LoadHall();
    Handle<Lamp> ceilingLamp(Find("Ceiling").GetComponent<Lamp>());
    const std::size_t objects = engine.ObjectCount();
    // Drops the lines of the good load, so the single error counted below belongs to the bad one.
    log.lines.clear();

    engine.LoadScene(GetParam().scene);
    engine.Step(0.02f);

    std::vector<std::string> errors;
    for (const LogLine& line : log.lines)
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    // One bad file must give exactly one error; on failure the whole list is printed.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    for (const std::string& part : GetParam().mentions)
        EXPECT_NE(errors[0].find(part), std::string::npos) << part;

    EXPECT_EQ(engine.ActiveSceneName(), "Hall");
    // The old handle still being filled, and leading to the same object and lamp, shows that the
    // running scene was kept and not torn down and rebuilt.
    ASSERT_TRUE(ceilingLamp);
    EXPECT_EQ(engine.FindObject("Ceiling"), &ceilingLamp->gameObject());
    EXPECT_EQ(engine.FindObjectOfType<Lamp>(), ceilingLamp.Get());
    EXPECT_EQ(engine.ObjectCount(), objects) << "nothing of the bad file stays";
    // Listeners aren't told about a load that failed.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Hall"}));
    EXPECT_EQ(engine.FindObject("Thing"), nullptr);
}

// Each case lists the parts of the path to the fault that its message must hold, from file down to
// object, component and field where they apply. For the recursive template the file named is the
// template, not the scene that uses it.
INSTANTIATE_TEST_SUITE_P(
    SceneFileTest, BadScenes,
    ::testing::Values(
        BadScene{"BadUnknownType",
                 {"Scenes/BadUnknownType.json", "object 'Thing' (id 1)", "component 'NoSuchComponent'",
                  "unknown component type"}},
        BadScene{"BadUnknownField",
                 {"Scenes/BadUnknownField.json", "object 'Thing' (id 1)", "component 'Lamp'",
                  "field '_wattage'", "unknown field"}},
        BadScene{"BadValueType",
                 {"Scenes/BadValueType.json", "object 'Thing' (id 1)", "component 'Lamp'",
                  "field '_brightness'", "expected a number"}},
        BadScene{"BadMissingReference",
                 {"Scenes/BadMissingReference.json", "object 'Thing' (id 1)", "component 'Lamp'",
                  "field '_target'", "no object with id 99"}},
        BadScene{"BadComponentReference",
                 {"Scenes/BadComponentReference.json", "object 'Thing' (id 1)", "component 'Lamp'",
                  "field '_switch'", "has no LampSwitch"}},
        BadScene{"BadOverride",
                 {"Scenes/BadOverride.json", "object 'Thing' (id 1)", "component 'Lamp'", "field '_label'",
                  "expected a text"}},
        BadScene{"BadDuplicateId",
                 {"Scenes/BadDuplicateId.json", "object 'Second' (id 1)", "field 'id'", "duplicate id"}},
        BadScene{"BadMissingTemplate",
                 {"Scenes/BadMissingTemplate.json", "object 'Thing' (id 1)", "field 'template'",
                  "no template 'Templates/Nowhere'"}},
        BadScene{"BadRecursiveTemplate", {"Templates/Recursive.json", "nest too deeply"}},
        BadScene{"BadJson", {"Scenes/BadJson.json", "not valid JSON"}},
        BadScene{"BadObjectKey",
                 {"Scenes/BadObjectKey.json", "object 'Thing' (id 1)", "field 'colour'", "unknown key"}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace engine
