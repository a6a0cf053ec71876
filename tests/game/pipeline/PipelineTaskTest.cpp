/*
 * Checks the order and timing with which PipelineTask works through its task list. Build() makes a
 * pipeline from JSON text and counts its events, while a FakeReceiver holds back the callbacks of
 * waiting tasks. Activate() runs the first element at once, and StepFrames() then moves the flow
 * on while numbering the frames, so a test can tell in which one it finished. The last tests cover
 * the helpers around the list: target choice, kind numbers and errors in scene files.
 */
#include <functional>

#include "game/pipeline/PipelineTask.h"
#include "game/pipeline/ReceiverTasks.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/pipeline/FakeReceiver.h"

namespace game {
namespace {

using engine::LogLevel;

class PipelineTaskTest : public testing::GameTest {
protected:
    // A pipeline with `tasks` on "Door", beside marks "A" (at z 3) and "B" (at z 5), and a fake receiver.
    PipelineTask& Build(const std::string& tasks, const std::string& extraFields = "") {
        // `extraFields` is pasted straight after the list, so it has to begin with a comma. Tasks
        // refer to the marks by their ids, 2 for "A" and 3 for "B".
        std::string text = R"({"objects": [
            {"id": 1, "name": "Door", "components": [{"type": "PipelineTask", "fields": {"_tasks": )" +
                           tasks + extraFields + R"(}}]},
            {"id": 2, "name": "A", "position": [0, 0, 3]},
            {"id": 3, "name": "B", "position": [0, 0, 5]}]})";
        roots = engine::SceneFile::Parse(text, "pipeline")->Instantiate(engine, nullptr);
        receiver = &engine.CreateObject("Player").AddComponent<testing::FakeReceiver>();
        pipeline = engine.FindObjectOfType<PipelineTask>();
        pipeline->Init();
        pipeline->onActivate.Subscribe([this] { ++activations; });
        pipeline->onActionBegin.Subscribe([this] { ++actionMoments; });
        pipeline->onFinish.Subscribe([this](ITaskReceiver* r) {
            ++finishes;
            finishedOn = r;
            // Keeps the first finish only. One that happens inside Activate() is recorded as frame
            // 0, since no frame has been stepped yet.
            if (finishFrame < 0) finishFrame = frame;
        });
        return *pipeline;
    }

    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so that a handler called during the step sees the number of
            // the current frame, starting at 1.
            ++frame;
            engine.Step(testing::kFrame);
        }
    }

    std::vector<engine::GameObject*> roots;
    testing::FakeReceiver* receiver = nullptr;
    PipelineTask* pipeline = nullptr;
    int activations = 0, actionMoments = 0, finishes = 0, frame = 0, finishFrame = -1;
    ITaskReceiver* finishedOn = nullptr;
};

// Both ways of writing a kind are used, by name here and by number in the next constant.
constexpr const char* kInputOff = R"({"taskType": "SwitchInputControl", "task": {"state": false}})";
constexpr const char* kWalkToA = R"({"taskType": 5, "task": {"target": 2}})";

std::string List(std::initializer_list<const char*> elements) {
    std::string out = "[";
    // A size above 1 means that something already follows the bracket, so a comma is due. Two
    // elements a and b give "[a, b]", and none give "[]".
    for (const char* e : elements) out += (out.size() > 1 ? ", " : "") + std::string(e);
    return out + "]";
}

struct TimingCase {
    const char* name;
    std::string tasks;
    int releaseAtFrame;      // the fake receiver calls back before this frame; -1: never needed
    int secondActivationAt;  // a second Activate after this many frames; -1: none
    int finishFrame;         // the frame whose step raises the first onFinish (0: inside Activate)
    int finishes;
};

class PipelineTimingTest : public PipelineTaskTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(PipelineTimingTest, RunsElementZeroInsideActivateThenOneElementPerFrame) {
    const TimingCase& c = GetParam();
    Build(c.tasks).Activate(*receiver);
    // The release and the second activation come before the step of frame f, when f - 1 frames
    // have passed. The three extra rounds keep a flow that never finishes from looping forever.
    for (int f = 1; f <= c.finishFrame + 3; ++f) {
        if (f == c.releaseAtFrame) receiver->Release();
        // With -1 this never matches, as f - 1 starts at 0.
        if (f - 1 == c.secondActivationAt) pipeline->Activate(*receiver);
        if (finishFrame >= 0 && finishes == c.finishes) break;
        StepFrames(1);
    }
    EXPECT_EQ(finishFrame, c.finishFrame);
    // Further frames, so that a surplus finish would show up in the count.
    StepFrames(5);
    EXPECT_EQ(finishes, c.finishes) << "no flow finishes twice, none is lost";
    EXPECT_EQ(activations, c.secondActivationAt >= 0 ? 2 : 1);
    EXPECT_EQ(finishedOn, receiver);
}

// A lone list of three instant tasks finishes in frame 3. When a second activation follows after
// frame 1, the first finish comes in frame 4, three frames after that activation, and both flows
// are counted. The walk released before frame 10 finishes in frame 10. A skipped element costs no
// frame: two entries, one of them without a task, finish in frame 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, PipelineTimingTest,
    ::testing::Values(
        TimingCase{"EmptyFinishesInsideActivate", "[]", -1, -1, 0, 1},
        TimingCase{"ThreeInstantTasksTakeThreeFrames", List({kInputOff, kInputOff, kInputOff}), -1, -1, 3, 1},
        TimingCase{"AWaitingTaskHoldsTheFlowUntilItsCallback", List({kInputOff, kWalkToA}), 10, -1, 10, 1},
        TimingCase{"ASecondActivationRunsASecondFlowToItsOwnEnd", List({kInputOff, kInputOff, kInputOff}), -1,
                   1, 4, 2},
        TimingCase{"AFailingTaskCompletesAtOnce", List({kInputOff, R"({"taskType": "JumpToTarget"})"}), -1,
                   -1, 2, 1},
        TimingCase{"AnElementWithoutATaskIsSkipped", List({R"({"taskType": 21})", kInputOff}), -1, -1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither problem stops the flow: the element without a task and the one with no targets each
// leave a warning, and the pipeline still finishes.
TEST_F(PipelineTaskTest, ElementsWithoutATaskAndTasksThatCannotStartAreLogged) {
    Build(List({R"({"taskType": "PlayAnimation"})",
                R"({"taskType": "MoveToNearTarget", "task": {"targets": []}})"}))
        .Activate(*receiver);
    StepFrames(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "element 0 (PlayAnimation) has no task"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MoveToNearTarget skipped"));
}

TEST_F(PipelineTaskTest, TheActionMomentIsForwardedWhileTheFlowStillWaitsForTheClipsEnd) {
    Build(List({R"({"taskType": "ActionAnimation", "task": {"actionType": "openDoor"}})"}))
        .Activate(*receiver);
    // Must stop the test if it fails, because both entries are called by index below.
    ASSERT_EQ(receiver->held.size(), 2u);
    receiver->held[0]();  // the clip's action point
    StepFrames(2);
    EXPECT_EQ(actionMoments, 1);
    EXPECT_EQ(finishes, 0);
    receiver->held[1]();  // the clip's end
    StepFrames(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PipelineTaskTest, AFinishedFlowReplaysTheWholeListOnTheNextActivation) {
    Build(List({kInputOff, kWalkToA})).Activate(*receiver);
    StepFrames(1);
    // Empties the held list, so the second Release() below can only end the second walk.
    receiver->Release();
    StepFrames(1);
    ASSERT_EQ(finishes, 1);
    pipeline->Activate(*receiver);
    // The last "input off" is there before any frame is stepped, because the first element runs
    // inside Activate().
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"input off", "move to A", "input off"}));
    StepFrames(2);
    EXPECT_EQ(finishes, 1) << "the second flow waits for the walk again";
    receiver->Release();
    StepFrames(1);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(activations, 2);
}

// Running to the end does not by itself mark the pipeline as passed. The once-only flag blocks an
// activation only together with the passed flag, as the next test shows.
TEST_F(PipelineTaskTest, AOnceOnlyPipelineThatHasNotPassedRunsEveryTime) {
    Build(List({kInputOff}), R"(, "_once": true)").Activate(*receiver);
    StepFrames(2);
    pipeline->Activate(*receiver);
    StepFrames(2);
    EXPECT_EQ(finishes, 2);
}

TEST_F(PipelineTaskTest, AOnceOnlyPipelineThatHasPassedIsRefusedSilently) {
    Build(List({kInputOff}), R"(, "_once": true, "_passed": true)").Activate(*receiver);
    StepFrames(2);
    // The refusal comes before onActivate is raised, so listeners hear nothing of the attempt.
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(PipelineTaskTest, DestroyingTheObjectEndsTheFlowWithoutFinishAndDropsLateCallbacks) {
    Build(List({kWalkToA, kInputOff})).Activate(*receiver);
    // The receiver sits on another object and survives, still holding the walk's callback.
    // `pipeline` must not be used after this.
    engine.Destroy(*roots.front());
    StepFrames(1);
    receiver->Release();  // the walk ends after its pipeline has gone
    StepFrames(3);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"move to A"}));
}

TEST_F(PipelineTaskTest, NearestTargetPicksTheCloserAndOnATieTheFirstListed) {
    Build("[]");
    engine::GameObject& a = *testing::FindByName(roots, "A");
    engine::GameObject& b = *testing::FindByName(roots, "B");
    EXPECT_EQ(GetNear({&b, &a}, {0, 0, 0}), &a);
    // From z 4, "A" at 3 and "B" at 5 are both 1 away. The two orders are tried in turn to show
    // that the position in the list decides, not the object.
    EXPECT_EQ(GetNear({&b, &a}, {0, 0, 4}), &b) << "equal distances: the earlier entry wins";
    EXPECT_EQ(GetNear({&a, &b}, {0, 0, 4}), &a);
    EXPECT_EQ(GetNear({}, {0, 0, 0}), nullptr);
}

TEST_F(PipelineTaskTest, TheStoredKindNumbersNameTheirClasses) {
    // Scene files may store a kind as its number, so reordering the enumeration would turn the
    // tasks of existing scenes into others.
    for (int kind = 0; kind <= 22; ++kind) {
        auto type = static_cast<TaskType>(kind);
        // This kind has no class, so it is left out of the loop and checked below.
        if (type == TaskType::PlayAnimation) continue;
        auto task = CreateElement(type);
        ASSERT_NE(task, nullptr) << TaskTypeName(type);
        EXPECT_EQ(task->TaskType(), type) << TaskTypeName(type);
    }
    EXPECT_EQ(CreateElement(TaskType::PlayAnimation), nullptr);
    EXPECT_EQ(static_cast<int>(TaskType::MoveToNearTarget), 19);
    EXPECT_EQ(static_cast<int>(TaskType::FallScrimer), 22);
    EXPECT_EQ(TaskTypeName(TaskType::MoveWithAnimation), "MoveWithAnimation");
}

TEST_F(PipelineTaskTest, ABadElementInASceneFileNamesTheField) {
    // 30 lies outside the kinds 0 to 22 covered by the test above.
    EXPECT_THROW(Build(R"([{"taskType": 30}])"), engine::ContentError);
    try {
        // Without task fields this kind is merely skipped with a warning; giving it fields is an
        // error. The message has to contain the path with the element's index, so that the entry
        // can be found in the file.
        Build(R"([{"taskType": "PlayAnimation", "task": {"delay": 1}}])");
        FAIL() << "a kind without a class took task fields";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("_tasks[0].task"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace game
