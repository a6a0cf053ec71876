// The scene task kinds, each on a pipeline of its own beside a small set: a
// crate with a dust effect, a figure with a clip player, a lamp and a camera
// that follows the figure.
#include <cmath>
#include <optional>

#include "game/pipeline/PipelineTask.h"
#include "game/pipeline/SceneTasks.h"
#include "platform/animation/ClipAsset.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/Time.h"
#include "platform/motion/VirtualCamera.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/pipeline/FakeReceiver.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vec3;

// Fixture for one task at a time. Build parses a scene whose single pipeline holds the given task,
// adds a fake receiver and hooks the pipeline's events to actionAt and finishes. CompletionTime
// then activates the pipeline and steps the engine, so Build has to come first: until then
// receiver, pipeline and task are null.
class SceneTasksTest : public testing::GameTest {
protected:
    // One task, written as in a scene file; the set's ids are 2 to 7.
    void Build(const std::string& element) {
        // The element is spliced into the JSON as the sole entry of `_tasks`, so it must be one
        // complete object. Its references may name the ids of the objects listed below it.
        roots = engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "Stage", "components": [{"type": "PipelineTask", "fields": {"_tasks": [)" +
                                             element + R"(]}}]},
            {"id": 2, "name": "Crate", "position": [0, 0, 2]},
            {"id": 3, "name": "Dust", "parent": 2, "active": false, "position": [0, 1, 0]},
            {"id": 4, "name": "Figure", "position": [0, 0, 5], "components": [{"type": "ClipPlayer"}]},
            {"id": 5, "name": "Lamp"},
            {"id": 6, "name": "Rig", "components": [{"type": "VirtualCamera",
                "fields": {"_follow": 4, "_lookAt": 4}}]}]})",
                                         "scene tasks")
                    ->Instantiate(engine, nullptr);
        // The receiver is created apart from the parsed scene and is not in `roots`, so destroying
        // the roots leaves it alive.
        receiver = &engine.CreateObject("Player").AddComponent<testing::FakeReceiver>();
        pipeline = engine.FindObjectOfType<PipelineTask>();
        pipeline->Init();
        pipeline->onActionBegin.Subscribe([this] { actionAt = Now(); });
        pipeline->onFinish.Subscribe([this](ITaskReceiver*) { ++finishes; });
        // A borrowed pointer: the pipeline's task entry owns the task, so this one is good just as
        // long as the pipeline lives and the next Build replaces it.
        task = pipeline->Tasks().front().task.get();
        // A fatal assertion in a helper returns from the helper alone; the calling test carries
        // on.
        ASSERT_NE(task, nullptr);
    }
    engine::GameObject& Object(const char* name) { return *testing::FindByName(roots, name); }
    float Now() const { return engine::Time::time(); }
    bool Plays(const char* clip) {
        return Object("Figure").GetComponent<engine::ClipPlayer>()->IsPlaying(
            engine::ClipAsset::LoadAsset(clip).get());
    }
    // Activates the pipeline and steps until the task completes; the game time it took.
    std::optional<float> CompletionTime(float limit, const std::function<void(float)>& eachFrame = {}) {
        // Taken before Activate, so a task that completes inside Activate yields exactly 0. The
        // loop then never runs and eachFrame is not called.
        const float start = Now();
        pipeline->Activate(*receiver);
        // The limit is game time, which keeps a task that never completes from hanging the test.
        while (!task->IsComplete && Now() - start < limit) {
            engine.Step(testing::kFrame);
            // Called after the step, so the callback also sees the frame on which the task
            // completed.
            if (eachFrame) eachFrame(Now() - start);
        }
        // Asks the task and not the clock, so a completion on the very last step still counts as
        // one.
        if (!task->IsComplete) return std::nullopt;
        return Now() - start;
    }

    std::vector<engine::GameObject*> roots;
    testing::FakeReceiver* receiver = nullptr;
    PipelineTask* pipeline = nullptr;
    TaskBase* task = nullptr;
    std::optional<float> actionAt;
    int finishes = 0;
};

// `seconds` is the expected game time from activation to completion; `actionMoment` says whether
// onActionBegin must have fired by then.
struct WaitCase {
    const char* name;
    const char* task;
    float seconds;
    bool actionMoment;
};

class SceneTaskWaits : public SceneTasksTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SceneTaskWaits, CompleteAfterTheirTimeInGameTime) {
    Build(GetParam().task);
    auto took = CompletionTime(10.0f);
    ASSERT_TRUE(took);
    // Time is read once per step, so a completion shows up to a frame late; half a frame more
    // absorbs rounding.
    EXPECT_NEAR(*took, GetParam().seconds, 1.5f * testing::kFrame);
    EXPECT_EQ(actionAt.has_value(), GetParam().actionMoment);
    // Steps on past the completion, so that a finish event raised late is counted and a repeated
    // one would make the count 2.
    Run(0.1f);
    EXPECT_EQ(finishes, 1);
    // A task that skips its work for want of an object also completes, but with a warning, so a
    // quiet log shows the time was really waited.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// PlayAnimations adds its durations: 0.5 + 1 = 1.5. FallScrimer lasts longer than its own
// `duration`: with 2 it takes 4.4, which is 1.5 after the rise at 2.9 that a later test measures.
// Its case sets no clip player, so the timing must hold without one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneTaskWaits,
    ::testing::Values(
        WaitCase{"Wait", R"({"taskType": "Wait", "task": {"delay": 2}})", 2.0f, false},
        WaitCase{"RiseActionBeginEndsWithTheActionMoment",
                 R"({"taskType": "RiseActionBegin", "task": {"delay": 2}})", 2.0f, true},
        WaitCase{"PlayAnimationsWaitsTheSumOfItsEntries",
                 R"({"taskType": "PlayAnimations", "task": {"_clipPlayer": 4, "_animationTasks": [
                                   {"duration": 0.5, "clip": {"clip": "PlayerTake"}},
                                   {"duration": 1, "clip": {"clip": "PlayerIdle"}}]}})",
                 1.5f, false},
        WaitCase{"AnEmptyPlayAnimationsCompletesAtOnce",
                 R"({"taskType": "PlayAnimations", "task": {"_clipPlayer": 4}})", 0.0f, false},
        WaitCase{"FallScrimer", R"({"taskType": "FallScrimer", "task": {"original": 4, "duration": 2}})",
                 4.4f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTasksTest, PlayAnimationsStartsEachClipAfterTheWaitOfTheOneBefore) {
    Build(R"({"taskType": "PlayAnimations", "task": {"_clipPlayer": 4, "_animationTasks": [
        {"duration": 0.5, "clip": {"clip": "PlayerTake", "fadeDuration": 0}},
        {"duration": 1, "clip": {"clip": "PlayerIdle", "fadeDuration": 0}}]}})");
    std::optional<float> secondAt;
    CompletionTime(3.0f, [&](float t) {
        // Keeps the first frame on which the second clip plays; later frames leave the value
        // alone.
        if (!secondAt && Plays("PlayerIdle")) secondAt = t;
    });
    ASSERT_TRUE(secondAt);
    // 0.5 is the first entry's duration. An entry's wait follows its clip, so the second entry's 1
    // second does not delay its own start.
    EXPECT_NEAR(*secondAt, 0.5f, 1.5f * testing::kFrame);
}

TEST_F(SceneTasksTest, TheFallSlidesTheFigureOneUnitBackAndGetsUpAfterTwoPointNineSeconds) {
    Build(R"({"taskType": "FallScrimer", "task": {"original": 4, "duration": 2, "_clipPlayer": 4,
        "fall": {"clip": "PlayerPushedDie", "fadeDuration": 0}, "up": {"clip": "PlayerIdle", "fadeDuration": 0}}})");
    std::optional<float> upAt;
    bool fellFirst = false;
    CompletionTime(6.0f, [&](float t) {
        // Overwritten on each frame before 0.3 s, so it ends up holding the last reading in that
        // window, not whether the clip was ever seen.
        if (t < 0.3f) fellFirst = Plays("PlayerPushedDie");
        if (!upAt && Plays("PlayerIdle")) upAt = t;
    });
    EXPECT_TRUE(fellFirst);
    ASSERT_TRUE(upAt);
    EXPECT_NEAR(*upAt, 2.9f, 1.5f * testing::kFrame);
    // The figure starts at z = 5 with no rotation, so one unit back is 5 - 1 = 4.
    EXPECT_NEAR(Object("Figure").transform().position().z, 4.0f, 1e-3f) << "against its facing (+z)";
}

TEST_F(SceneTasksTest, PushMovesReceiverAndTargetTogetherAndCompletesWhenTheTargetArrives) {
    // `direction` gives the whole displacement, not a unit heading: over the 1 second the crate
    // goes from z = 2 to 3.5 and the receiver from 1 to 2.5.
    Build(R"({"taskType": "Push", "task": {"_target": 2, "direction": [0, 0, 1.5], "duration": 1}})");
    receiver->transform().SetPosition({0, 0, 1});
    auto took = CompletionTime(3.0f, [&](float t) {
        // The gap of 2 - 1 = 1 is checked while both are well under way; the end positions are
        // checked separately after completion.
        if (t < 0.9f) {
            EXPECT_NEAR(Object("Crate").transform().position().z - receiver->transform().position().z, 1.0f,
                        1e-3f);
        }
    });
    ASSERT_TRUE(took);
    EXPECT_NEAR(*took, 1.0f, 1.5f * testing::kFrame);
    EXPECT_NEAR(Object("Crate").transform().position().z, 3.5f, 1e-3f);
    EXPECT_NEAR(receiver->transform().position().z, 2.5f, 1e-3f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"action"}));
    EXPECT_TRUE(receiver->held.front() == nullptr) << "the push clip is asked for without callbacks";
}

TEST_F(SceneTasksTest, DestroyObjectWaitsThenLeavesTheEffectInTheSceneOnItsOwn) {
    Build(R"({"taskType": "DestroyObject", "task": {"_go": 2, "effect": 3, "delayDestroy": 1}})");
    // Handles, not plain pointers, because the crate is destroyed during the test and a handle can
    // still be asked afterwards whether its object exists.
    engine::Handle<engine::GameObject> crate(&Object("Crate"));
    engine::Handle<engine::GameObject> dust(&Object("Dust"));
    auto took = CompletionTime(3.0f, [&](float t) {
        if (t < 0.9f) {
            EXPECT_FALSE(dust->activeSelf());
        }
    });
    ASSERT_TRUE(took);
    EXPECT_NEAR(*took, 1.0f, 1.5f * testing::kFrame);
    // Completion alone does not show that the crate is gone, so a few more frames pass before the
    // handles are read.
    Run(0.1f);
    EXPECT_FALSE(crate);
    ASSERT_TRUE(dust);
    EXPECT_TRUE(dust->activeSelf());
    // The dust began as the crate's child, so it has to be detached to outlive it. Its local z was
    // 0 under a crate at z = 2; a world z of 2 shows that the detachment kept the world position.
    EXPECT_EQ(dust->transform().parent(), nullptr);
    EXPECT_NEAR(dust->transform().position().z, 2.0f, 1e-3f) << "it keeps its place in the world";
}

TEST_F(SceneTasksTest, TheInstantKindsActAndCompleteInsideExecute) {
    Build(R"({"taskType": "SwitchObject", "task": {"target": 5, "state": false}})");
    pipeline->Activate(*receiver);
    // No engine step lies between Activate and this check, so the task must have finished within
    // the call.
    EXPECT_TRUE(task->IsComplete);
    EXPECT_FALSE(Object("Lamp").activeSelf());

    // This task and the overlay one below are made by hand and executed directly, with no pipeline
    // and no scene fields involved.
    DeactivateCamera camera;
    camera.camera = Object("Rig").GetComponent<engine::VirtualCamera>();
    camera.Execute(*receiver);
    EXPECT_TRUE(camera.IsComplete);
    // The rig's scene entry sets both targets to the figure, so null here means the task cleared
    // them.
    EXPECT_EQ(camera.camera->Follow(), nullptr);
    EXPECT_EQ(camera.camera->LookAt(), nullptr);

    SwitchCutSceneUI overlay;
    overlay.state = true;
    overlay.Execute(*receiver);
    EXPECT_TRUE(overlay.IsComplete);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"overlay on"}));
}

TEST_F(SceneTasksTest, AMissingObjectIsLoggedAndTheFlowGoesOn) {
    // Each kind is written without the object it works on. DestroyObject even has a delay of 1
    // second, yet must complete at once instead of waiting for nothing.
    for (const char* missing : {R"({"taskType": "DestroyObject", "task": {"delayDestroy": 1}})",
                                R"({"taskType": "SwitchObject"})", R"({"taskType": "Push"})",
                                R"({"taskType": "DeactivateCamera"})", R"({"taskType": "FallScrimer"})"}) {
        Build(missing);
        pipeline->Activate(*receiver);
        EXPECT_TRUE(task->IsComplete) << missing;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "skipped")) << missing;
        // The old scene has to go before the next Build, which finds its pipeline by type and
        // could otherwise pick up the previous one. The step lets the destruction take effect.
        for (auto* root : roots) engine.Destroy(*root);
        engine.Step(testing::kFrame);
    }
}

}  // namespace
}  // namespace game
