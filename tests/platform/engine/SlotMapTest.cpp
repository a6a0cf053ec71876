/*
 * Checks that an id finds its value only while its index, generation and world all match the
 * map's. A released slot is used again under a new generation, so old ids stay empty.
 */
#include "platform/engine/SlotMap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SlotMap, AReleasedIdReadsEmptyAndItsSlotComesBackUnderANewGeneration) {
    SlotMap<int> map(7);
    HandleId first = map.Insert(std::make_unique<int>(1));
    HandleId second = map.Insert(std::make_unique<int>(2));
    EXPECT_EQ(*map.Find(first), 1);
    EXPECT_EQ(*map.Release(first), 1);
    EXPECT_EQ(map.Find(first), nullptr);
    HandleId reused = map.Insert(std::make_unique<int>(3));
    EXPECT_EQ(reused.index, first.index);
    EXPECT_NE(reused.generation, first.generation);
    // The slot is filled again, yet the old id must not reach the new value.
    EXPECT_EQ(map.Find(first), nullptr);
    EXPECT_EQ(*map.Find(reused), 3);
    EXPECT_EQ(*map.Find(second), 2);
}

TEST(SlotMap, IdsOfAnotherWorldOrOutOfRangeOrNullReadEmpty) {
    SlotMap<int> here(1);
    SlotMap<int> there(2);
    HandleId ours = here.Insert(std::make_unique<int>(1));
    HandleId theirs = there.Insert(std::make_unique<int>(2));
    // With index and generation equal, only the world can tell the two ids apart in the check
    // below.
    ASSERT_EQ(ours.index, theirs.index);
    ASSERT_EQ(ours.generation, theirs.generation);
    EXPECT_EQ(here.Find(theirs), nullptr);
    EXPECT_EQ(here.Find({ours.index + 1, ours.generation, ours.world}), nullptr);
    EXPECT_EQ(here.Find(HandleId{}), nullptr);
    EXPECT_EQ(*here.Find(ours), 1);
}

TEST(SlotMap, APointerHolderLeavesTheValueToItsOwner) {
    int value = 5;
    // With a plain pointer as holder the map must not delete the value, which is a local here.
    SlotMap<int, int*> map(1);
    HandleId id = map.Insert(&value);
    EXPECT_EQ(map.Find(id), &value);
    EXPECT_EQ(map.Release(id), &value);
    EXPECT_EQ(map.Find(id), nullptr);
    EXPECT_EQ(value, 5);
}

}  // namespace
}  // namespace engine
