/*
 * Checks material properties and how renderers share or own the material they show. Renderers
 * given the same shared material see each change to it, until one asks for material(), which gives
 * it a copy of its own; shownMaterial() is whichever of the two is in use. The last tests load
 * materials from content, by name and through a scene.
 */
#include "platform/animation/Renderer.h"

#include <gtest/gtest.h>

#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine {
namespace {

class RendererTest : public testing::AnimationTest {
protected:
    Renderer& Body(const std::string& name) { return engine.CreateObject(name).AddComponent<Renderer>(); }
};

TEST_F(RendererTest, PropertiesAreTheSameByNameAndById) {
    Material material("Wall");
    const int cutoff = Material::PropertyToId("_Cutoff");
    EXPECT_EQ(Material::PropertyToId("_Cutoff"), cutoff);
    EXPECT_NE(Material::PropertyToId("_Color"), cutoff);

    // Set by id and read by name below, and the other way round for the color, so both ways must
    // lead to the same value.
    material.SetFloat(cutoff, 0.5f);
    material.SetColor("_Color", Color::Red());
    material.SetTexture("_MainTex", "Bricks");
    EXPECT_FLOAT_EQ(material.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(material.GetColor(Material::PropertyToId("_Color")), Color::Red());
    EXPECT_EQ(material.GetTexture("_MainTex"), "Bricks");
    EXPECT_FALSE(material.HasProperty("_Glossiness"));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.0f);
}

TEST_F(RendererTest, ChangesToASharedMaterialReachEveryRendererThatUsesIt) {
    auto ghost = std::make_shared<Material>("Ghost");
    Renderer& first = Body("First");
    Renderer& second = Body("Second");
    first.SetSharedMaterial(ghost);
    second.SetSharedMaterial(ghost);
    first.sharedMaterial()->SetFloat("_Fade", 2.0f);
    EXPECT_FLOAT_EQ(second.shownMaterial()->GetFloat("_Fade"), 2.0f);
}

TEST_F(RendererTest, ARenderersOwnMaterialIsACopyMadeOnFirstUse) {
    auto ghost = std::make_shared<Material>("Ghost");
    ghost->SetFloat("_Fade", 5.0f);
    Renderer& scrimer = Body("Scrimer");
    Renderer& other = Body("Other");
    scrimer.SetSharedMaterial(ghost);
    other.SetSharedMaterial(ghost);

    // The first call copies "Ghost" as it is now, with a fade of 5; the second must return that
    // same copy, or changes made through the first reference would be lost.
    Material& own = scrimer.material();
    EXPECT_EQ(&scrimer.material(), &own);
    EXPECT_FLOAT_EQ(own.GetFloat("_Fade"), 5.0f);
    own.SetFloat("_Fade", 1.0f);
    // From here the two are separate: the copy keeps 1, and the other renderer follows the shared
    // material to 3.
    ghost->SetFloat("_Fade", 3.0f);
    EXPECT_FLOAT_EQ(scrimer.shownMaterial()->GetFloat("_Fade"), 1.0f);
    EXPECT_FLOAT_EQ(other.shownMaterial()->GetFloat("_Fade"), 3.0f);
    // Having its own copy does not replace the shared reference.
    EXPECT_EQ(scrimer.sharedMaterial(), ghost);
}

TEST_F(RendererTest, ASceneNamesASharedMaterialAndTheShapeToDraw) {
    auto& renderer =
        *Spawn("Renderer", {{"sharedMaterial", "Ghost"}, {"shape", "Capsule"}, {"color", "#FF0000"}})
             .GetComponent<Renderer>();
    EXPECT_EQ(renderer.shape(), RenderShape::Capsule);
    EXPECT_EQ(renderer.color(), Color::Red());
    ASSERT_TRUE(renderer.sharedMaterial());
    // The scene gets the same object as a direct load, so a change to it reaches both.
    EXPECT_EQ(renderer.sharedMaterial(), Material::LoadAsset("Ghost"));
    EXPECT_EQ(renderer.sharedMaterial()->GetTexture("_MainTex"), "GhostSheet");
    EXPECT_EQ(renderer.sharedMaterial()->GetColor("_Color"), (Color{0.5f, 0.6f, 0.7f, 1.0f}));
}

TEST_F(RendererTest, ABadMaterialFileIsReportedAndReadsAsNone) {
    EXPECT_EQ(Material::LoadAsset("BadGroup"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'shaders': unknown field"));
    EXPECT_EQ(Material::LoadAsset("BadValue"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'floats._Fade': expected a number"));
    EXPECT_EQ(Material::LoadAsset("HugeFade"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HugeFade.json, field 'floats._Fade': number out of range"));
    // A direct load reports a bad material and gives null; a scene that names a missing one fails
    // to load with an exception.
    EXPECT_THROW(Spawn("Renderer", {{"sharedMaterial", "Nowhere"}}), ContentError);
}

}  // namespace
}  // namespace engine
