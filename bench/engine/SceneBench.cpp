// Cost of instantiating a template of ten components and of loading a scene file of 500 objects,
// both written into a temporary content folder.
#include <benchmark/benchmark.h>

#include <fstream>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFile.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

// Plain data with a number, a string and a vector, and no callbacks: its cost lies in being
// created and having its fields filled.
class Prop : public Component {
public:
    static void DeclareFields(Fields<Prop>& f) {
        f("_mass", &Prop::_mass).Min(0);
        f("_label", &Prop::_label);
        f("_offset", &Prop::_offset);
    }

private:
    float _mass = 1.0f;
    std::string _label;
    Vec3 _offset;
};

// Adds a colour and a reference to another object, which the files below write as an object id.
class Glow : public Component {
public:
    static void DeclareFields(Fields<Glow>& f) {
        f("_color", &Glow::_color);
        f("_range", &Glow::_range).Min(0);
        f("_target", &Glow::_target);
    }

private:
    Color _color;
    float _range = 2.0f;
    Handle<GameObject> _target;
};

// Turns by _speed at each Update, whatever the length of the step.
class Spin : public Component {
public:
    static void DeclareFields(Fields<Spin>& f) { f("_speed", &Spin::_speed); }
    void Update() override { transform().Rotate({0, _speed, 0}); }

private:
    float _speed = 90.0f;
};

// In the lantern template only the root carries one, which lets InstantiateRepeatedly find the
// instances by it.
class Marker : public Component {};

// Sets a value when it wakes.
class Waker : public Component {
public:
    static void DeclareFields(Fields<Waker>& f) { f("_start", &Waker::_start); }
    // Gives Awake something small to do, using a field that was declared for the file.
    void Awake() override { _value = _start; }

private:
    float _start = 0;
    float _value = 0;
};

// The "type" entries written below use these class names.
REGISTER_COMPONENT(Prop);
REGISTER_COMPONENT(Glow);
REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(Marker);
REGISTER_COMPONENT(Waker);

Json PropWith(const std::string& label) {
    return {{"type", "Prop"}, {"fields", {{"_mass", 2.5}, {"_label", label}, {"_offset", {0, 1, 0}}}}};
}

// The target is the id of an object: 1 is the root in the lantern template, and the hall scene
// passes the id of a group's root.
Json GlowAt(int target) {
    return {{"type", "Glow"}, {"fields", {{"_color", "#FFCC88"}, {"_range", 4}, {"_target", target}}}};
}

// A root with four components and three children with two each.
Json LanternTemplate() {
    // Four components on the root and two on each of three parts make the ten in the benchmark's
    // name: 4 + 3 * 2.
    Json objects = Json::array();
    objects.push_back(
        {{"id", 1},
         {"name", "Lantern"},
         {"components", {PropWith("lantern"), GlowAt(1), {{"type", "Spin"}}, {{"type", "Marker"}}}}});
    for (int i = 2; i <= 4; ++i)
        objects.push_back({{"id", i},
                           {"name", "Part " + std::to_string(i)},
                           {"parent", 1},
                           {"position", {0, i, 0}},
                           {"components", {PropWith("part"), GlowAt(1)}}});
    return {{"objects", objects}};
}

// A root and ten children, each with a component that sets a value when it wakes.
Json CandelabraTemplate() {
    Json objects = Json::array();
    // The innermost braces are a key and its value, the next pair makes the object and the outer
    // pair the list of one component. With one pair fewer the list would become an object.
    objects.push_back({{"id", 1}, {"name", "Candelabra"}, {"components", {{{"type", "Waker"}}}}});
    // Ids 2 to 11 give ten children, and each child's id is also its _start.
    for (int i = 2; i <= 11; ++i)
        objects.push_back({{"id", i},
                           {"name", "Candle " + std::to_string(i)},
                           {"parent", 1},
                           {"position", {0, i, 0}},
                           {"components", {{{"type", "Waker"}, {"fields", {{"_start", i}}}}}}});
    return {{"objects", objects}};
}

// 50 groups of ten entries: a root, eight props that refer to it and one lantern.
Json HallScene() {
    Json objects = Json::array();
    for (int group = 0; group < 50; ++group) {
        // Each group takes ten ids in a row, so none repeats: group 3 has its root at 31, props at
        // 32 to 39 and the lantern at 40.
        const int root = group * 10 + 1;
        objects.push_back({{"id", root},
                           {"name", "Group " + std::to_string(group)},
                           {"position", {group, 0, 0}},
                           {"components", {{{"type", "Marker"}}}}});
        for (int i = 1; i <= 8; ++i)
            objects.push_back({{"id", root + i},
                               {"name", "Prop " + std::to_string(i)},
                               {"parent", root},
                               {"position", {0, 0, i}},
                               {"rotation", {0, 45 * i, 0}},
                               {"components", {PropWith("prop"), GlowAt(root)}}});
        // The overrides are keyed by component type and then by field. They point the lantern's
        // Glow at the group's root instead of the template's own, and set Spin to 30.
        objects.push_back({{"id", root + 9},
                           {"template", "Templates/Lantern"},
                           {"parent", root},
                           {"overrides", {{"Glow", {{"_target", root}}}, {"Spin", {{"_speed", 30}}}}}});
    }
    return {{"objects", objects}};
}

// The folders are made first because ofstream does not create them. The unnamed stream closes at
// the end of its statement, so the file is complete when this returns.
void Write(const std::filesystem::path& file, const Json& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json.dump(1);
}

// The content folder for every benchmark here, written once.
const testing::TempDirectory& BenchContent() {
    // Function-local statics are set up in order at the first call, so the folder exists before
    // the lambda writes into it, and later calls write nothing.
    static const testing::TempDirectory dir;
    [[maybe_unused]] static const bool written = [] {
        Write(dir / "Templates/Lantern.json", LanternTemplate());
        Write(dir / "Templates/Candelabra.json", CandelabraTemplate());
        Write(dir / "Scenes/Hall.json", HallScene());
        return true;
    }();
    return dir;
}

// Points the content root at a folder for one scope and puts the previous root back at its end.
// Declare it before the engine: locals are destroyed in reverse, so the root stays in place for
// the engine's whole life.
class ContentAt {
public:
    explicit ContentAt(const std::filesystem::path& root) : _previous(Content::Root()) {
        Content::SetRoot(root);
    }
    ~ContentAt() { Content::SetRoot(_previous); }

private:
    std::filesystem::path _previous;
};

// Instances of `prefab`, the roots destroyed outside the timing every thousand.
template <class Root>
void InstantiateRepeatedly(benchmark::State& state, const Prefab& prefab) {
    ContentAt content(BenchContent().path());
    Engine engine;
    // This instance is not counted in `live`, but the first clean-up finds and destroys it with
    // the others.
    engine.Instantiate(prefab);  // loads and keeps the template
    int live = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&engine.Instantiate(prefab, {1, 0, 2}, Quat::Identity()));
        // The clean-up keeps the number of live instances bounded, so a long benchmark does not
        // measure an ever fuller engine.
        if (++live == 1000) {
            state.PauseTiming();
            // Root may sit on children as well: in a candelabra, ten of the eleven Wakers do. The
            // parent test leaves just the top object of each instance to destroy.
            for (Root* root : engine.FindObjectsOfType<Root>())
                if (!root->transform().parent()) engine.Destroy(root->gameObject());
            // Stepping while the timer is paused keeps the work that follows the destroys out of
            // the result.
            engine.Step(0.02f);
            live = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_InstantiateTemplateOfTenComponents(benchmark::State& state) {
    InstantiateRepeatedly<Marker>(state, {"Templates/Lantern"});
}
BENCHMARK(BM_InstantiateTemplateOfTenComponents)->Unit(benchmark::kMicrosecond);

// Unlike the lantern, this template has a single component on each object, spread over eleven
// objects, and each of them has an Awake to run.
void BM_InstantiateTemplateOfTenChildren(benchmark::State& state) {
    InstantiateRepeatedly<Waker>(state, {"Templates/Candelabra"});
}
BENCHMARK(BM_InstantiateTemplateOfTenChildren)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneOf500Objects(benchmark::State& state) {
    ContentAt content(BenchContent().path());
    Engine engine;
    for (auto _ : state) {
        // The load and the frame after it are timed together. From the second iteration on, the
        // load also replaces the Hall already there.
        engine.LoadScene("Hall");
        engine.Step(0.02f);
    }
    // Without this check a load that failed would pass for a very fast one.
    if (engine.ActiveSceneName() != "Hall") state.SkipWithError("the scene did not load");
    // This is the engine's own count, which need not be 500: the file has 500 entries, but each
    // lantern entry stands for a template of four objects.
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
}
BENCHMARK(BM_LoadSceneOf500Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
