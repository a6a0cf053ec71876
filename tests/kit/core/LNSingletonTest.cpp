/*
 * Checks how a singleton's Instance() settles on one object: it takes one already in the world and
 * otherwise creates one. A found instance is made persistent and its rivals are destroyed, while a
 * created one is not persistent. The same lookup has to hold for modules, after the object was
 * destroyed, and after the whole engine was replaced.
 */
#include <gtest/gtest.h>

#include "kit/core/LNMain.h"
#include "kit/core/LNSingleton.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "tests/kit/core/TestModules.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {

// Stays outside the unnamed namespace because a test below expects its qualified name, exactly, as
// the name of the created object.
class PlainSingleton final : public Core::LNSingleton<PlainSingleton> {};

namespace {

class LNSingletonTest : public KitTest {};

TEST_F(LNSingletonTest, InstanceKeepsTheFirstFoundAndDestroysTheOthers) {
    auto& first = world->CreateObject("first").AddComponent<PlainSingleton>();
    auto& second = world->CreateObject("second").AddComponent<PlainSingleton>();

    EXPECT_EQ(&PlainSingleton::Instance(), &first);
    EXPECT_TRUE(second.IsDestroying());
    EXPECT_TRUE(first.gameObject().IsPersistent());
    // Destroying only marks the object at first, so the world is counted after a frame has run.
    Steps(1);
    EXPECT_EQ(world->FindObjectsOfType<PlainSingleton>().size(), 1u);
    EXPECT_EQ(&PlainSingleton::Instance(), &first);
}

TEST_F(LNSingletonTest, InstanceCreatesAnObjectNamedAfterTheFullTypeName) {
    PlainSingleton& created = PlainSingleton::Instance();
    EXPECT_EQ(created.gameObject().name(), "Lumeno::Testing::PlainSingleton");
    EXPECT_FALSE(created.gameObject().IsPersistent());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Lumeno::Testing::PlainSingleton"));
}

TEST_F(LNSingletonTest, InstanceIsFoundAgainAfterItWasDestroyed) {
    PlainSingleton& created = PlainSingleton::Instance();
    world->Destroy(created.gameObject());
    Steps(1);
    auto& replacement = world->CreateObject("replacement").AddComponent<PlainSingleton>();
    EXPECT_EQ(&PlainSingleton::Instance(), &replacement);
}

TEST_F(LNSingletonTest, DuplicateModuleDestroysItsOwnObjectAndRegistersNothing) {
    using Manager = TestManager<0>;
    ModuleScene().Add<Manager>().Add<Manager>().Instantiate(*world);
    // The root and one manager make 2; a counted duplicate would give 3.
    EXPECT_EQ(Core::LNMain::Instance().TotalModules, 2.0f);
    Steps(1);
    EXPECT_EQ(world->FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_TRUE(Manager::Instance().IsInitialized());
    EXPECT_TRUE(Core::LNMain::Instance().IsInitialized());
}

TEST_F(LNSingletonTest, ModuleUsedBeforeAnyIsInTheSceneIsCreated) {
    RemoteConfig::LNRemoteConfig::AddDefaultValue("SomeKey", 3);
    EXPECT_NE(world->FindObject("Lumeno::RemoteConfig::LNRemoteConfigManager"), nullptr);
    EXPECT_NE(world->FindObject("Lumeno::Core::LNMain"), nullptr);
    EXPECT_EQ(RemoteConfig::LNRemoteConfig::GetIntValue("SomeKey"), 3);
}

TEST_F(LNSingletonTest, TheInstanceOfAnEndedEngineIsNotTakenForWhatTheNextHoldsInItsSlot) {
    const engine::HandleId ended = PlainSingleton::Instance().id();
    // Reset first: assigning the new engine directly would construct it while the old one still
    // exists.
    world.reset();
    world = std::make_unique<engine::Engine>();
    auto& found = world->CreateObject("found").AddComponent<PlainSingleton>();
    // Precondition of the test: index and generation must both repeat, so that the old id also
    // fits the new object. Without that match the check below would prove nothing.
    ASSERT_EQ(found.id().index, ended.index);
    ASSERT_EQ(found.id().generation, ended.generation);
    EXPECT_EQ(&PlainSingleton::Instance(), &found);
    EXPECT_TRUE(found.gameObject().IsPersistent());  // found by the search, which keeps it across loads
}

}  // namespace
}  // namespace Lumeno::Testing
