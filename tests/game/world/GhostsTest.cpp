// Ghosts woken by their trigger volume: once, fading and sinking on the fixed clock.
#include <algorithm>
#include <memory>

#include "game/world/GhostTriggerEnemy.h"
#include "platform/animation/Material.h"
#include "platform/physics/Collider.h"
#include "tests/game/world/RoadFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// The ghosts hang under one trigger volume and share one material, so a single fade value speaks
// for both. Tests wake them with Touch, which takes 0.1 s of the clock as StepAway does, and then
// read positions, clips and the fade at chosen moments. With the parent at z 5 and the ghosts at
// local z 2, each starts at world z 7.
class GhostsTest : public testing::RoadFixture {
protected:
    // A trigger volume at (5, 0, 5) with two ghosts facing +z that share the material "Ghost", left
    // part faded; `ghost` is each ghost's fields.
    void BuildGhosts(std::string ghost) {
        // Puts the shared material in front of the given fields unless they name one themselves.
        // {"_durationFade": 3} becomes {"_material": "Ghost", "_durationFade": 3}; a bare {} is
        // two characters long and gets no comma, which would break the JSON.
        if (ghost.find("_material") == std::string::npos)
            ghost = R"({"_material": "Ghost")" + std::string(ghost.size() > 2 ? ", " : "") + ghost.substr(1);
        material = engine::Material::LoadAsset("Ghost");
        // Set before the scene is built, so a later reading of kFadeVisible proves that the ghosts
        // restored the material.
        material->SetFloat(engine::Material::kFadeProperty, 1.0f);
        auto ghostAt = [&](int id, const char* name, float x) {
            return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
                   R"(", "parent": 300, "position": [)" + std::to_string(x) + R"(, 0, 2], "components": [
                {"type": "CapsuleCollider", "fields": {"isTrigger": true, "radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]}},
                {"type": "Renderer", "fields": {"sharedMaterial": "Ghost", "shape": "Capsule"}},
                {"type": "ClipPlayer"},
                {"type": "GhostTriggerEnemy", "fields": )" +
                   ghost + "}]}";
        };
        Build(R"({"id": 300, "name": "Ghosts", "position": [5, 0, 5], "components": [
                 {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2], "center": [0, 1, 0]}},
                 {"type": "TriggerEnemy"}]}, )" +
              ghostAt(301, "GhostA", -1) + ", " + ghostAt(302, "GhostB", 1));
    }
    // Counts exact log lines rather than looking for one, because a repeated wake must show up as
    // 2.
    long Wakes() const {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [](const auto& line) { return line.text == "Ghosts of 'Ghosts' wake"; });
    }
    float Fade() const { return material->GetFloat(engine::Material::kFadeProperty); }
    float Z(const char* ghost) const { return Object(ghost)->transform().position().z; }
    float Y(const char* ghost) const { return Object(ghost)->transform().position().y; }

    std::shared_ptr<engine::Material> material;
};

constexpr const char* kFadingGhost = R"({"_idle": {"clip": "EnemyIdle"}, "_move": {"clip": "EnemyWalk"},
    "_durationFade": 1, "_fadeAC": [[0, 0], [1, 1]], "_destroyInEnd": true})";

TEST_F(GhostsTest, TheGhostsWakeOnTheFirstEntryWalkWhileTheirSharedMaterialFadesThenSinkAndGo) {
    BuildGhosts(kFadingGhost);
    Run(0.1f);
    EXPECT_EQ(Fade(), engine::Material::kFadeVisible) << "the ghosts show whole while dormant";
    EXPECT_EQ(Object("GhostA")->GetComponent<engine::ClipPlayer>()->currentClip()->name(), "EnemyIdle");

    Touch("Ghosts");  // 0.1 s
    EXPECT_FALSE(Find<engine::Collider>("Ghosts")->enabled()) << "the volume works once";
    EXPECT_EQ(Wakes(), 1);
    StepAway();  // 0.2 s
    Run(0.75f);  // 0.95 s
    EXPECT_FLOAT_EQ(Z("GhostA"), 7.0f) << "they wait 1 s";
    Run(0.55f);  // 1.5 s
    EXPECT_NEAR(Z("GhostA"), 7.5f, 0.05f);
    EXPECT_NEAR(Z("GhostB"), 7.5f, 0.05f);
    EXPECT_NEAR(Fade(), 2.5f, 0.15f) << "half-way through the fade along its curve";
    EXPECT_EQ(Object("GhostB")->GetComponent<engine::ClipPlayer>()->currentClip()->name(), "EnemyWalk");
    Run(0.6f);  // 2.1 s: the walk is over, the fade too
    EXPECT_NEAR(Z("GhostA"), 8.0f, 0.02f);
    EXPECT_EQ(Fade(), 0.0f);
    Run(1.5f);  // 3.6 s: still in the 1.6 s pause
    EXPECT_FLOAT_EQ(Y("GhostA"), 0.0f);
    Run(0.4f);  // 4.0 s
    EXPECT_LT(Y("GhostA"), -0.5f) << "sinking";
    EXPECT_TRUE(Exists("GhostA"));
    Run(1.2f);  // 5.2 s: past 1.5 s into the sink
    EXPECT_FALSE(Exists("GhostA"));
    EXPECT_FALSE(Exists("GhostB"));
    Touch("Ghosts");
    Run(2.0f);
    EXPECT_EQ(Wakes(), 1) << "a second entry does nothing";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(GhostsTest, WithTheDefaultsAGhostIsGoneFromSightAsItWalksAndFreezesInItsSink) {
    BuildGhosts(R"({"_move": {"clip": "EnemyWalk"}})");
    Touch("Ghosts");
    // The touch and this run make 0.9 s, just before the walk; the next 0.2 s cross the 1 s mark,
    // where the fade begins and ends at once.
    Run(0.8f);
    EXPECT_EQ(Fade(), engine::Material::kFadeVisible);
    Run(0.2f);
    EXPECT_EQ(Fade(), 0.0f) << "a fade of no length jumps to its end";
    // 1.1 + 4.1 = 5.2 s, past the end of the sink. Without `_destroyInEnd` the ghost stays and its
    // clip player is switched off instead.
    Run(2.6f + 1.5f);
    auto* clips = Object("GhostA")->GetComponent<engine::ClipPlayer>();
    EXPECT_FALSE(clips->enabled());
    EXPECT_TRUE(Exists("GhostA")) << "kept unless it is to be removed";
    Run(1.0f);
    EXPECT_NEAR(Y("GhostA"), -5.0f, 0.01f);
}

TEST_F(GhostsTest, AGhostRemovedBeforeTheTriggerFiresIsSkippedAndOneRemovedMidFadeStopsFading) {
    BuildGhosts(R"({"_durationFade": 3, "_fadeAC": [[0, 0], [1, 1]]})");
    engine.Destroy(*Object("GhostB"));
    Touch("Ghosts");
    Run(2.0f);  // 1 s into the fade
    float fade = Fade();
    // The fade falls from 5 to 0, as its half-way value of 2.5 in the first test shows. About a
    // third of the way through 3 s it must lie between 3 and 4.
    EXPECT_LT(fade, 4.0f);
    EXPECT_GT(fade, 3.0f);
    engine.Destroy(*Object("GhostA"));
    engine.Step(testing::kFrame);  // the ghost is released at the end of this frame
    // Read again because the fade may still have moved during the frame in which the ghost was
    // destroyed.
    fade = Fade();
    Run(1.0f);
    EXPECT_FLOAT_EQ(Fade(), fade) << "the fade died with its ghost";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(GhostsTest, AGhostWithoutAMaterialSaysSoAndStillWalks) {
    // The key is present, so BuildGhosts leaves the null in place. The error is expected before
    // the touch, while the scene is being set up.
    BuildGhosts(R"({"_material": null})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Ghost 'GhostA' has no material (_material)"));
    Touch("Ghosts");
    Run(2.1f);
    EXPECT_NEAR(Z("GhostA"), 8.0f, 0.05f);
}

}  // namespace
}  // namespace game
