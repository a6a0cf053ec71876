/*
 * Checks the record of facts about one ad: an empty placement reads as "default" whether it came
 * from the constructor, the setter or a copy, and Reset clears the other facts while the placement
 * goes back to "default".
 */
#include <gtest/gtest.h>

#include "kit/ads/MediationAdInfo.h"

namespace Lumeno::Testing {
namespace {

using Mediation::MediationAdInfo;

TEST(MediationAdInfoTest, AnEmptyPlacementReadsAsDefaultWhicheverWayItArrives) {
    MediationAdInfo built("u1", "INTER", "net", "np", "", "c1", 0.5, "exact");
    EXPECT_EQ(built.Placement(), "default");
    EXPECT_EQ(built.AdUnitIdentifier, "u1");
    EXPECT_EQ(built.Revenue, 0.5);

    MediationAdInfo written;
    written.SetPlacement("SkipLevel");
    EXPECT_EQ(written.Placement(), "SkipLevel");
    written.SetPlacement("");
    EXPECT_EQ(written.Placement(), "default");

    MediationAdInfo copied("u2", "REWARDED", "net", "np", "BuyCross", "c2", 1.0, "estimated");
    // Set overwrites the earlier placement: "BuyCross" is not kept, and the empty one taken from
    // the source reads as "default".
    copied.Set(built);
    EXPECT_EQ(copied.Placement(), "default");
    EXPECT_EQ(copied.CreativeIdentifier, "c1");
}

TEST(MediationAdInfoTest, ResetEmptiesEveryFactButThePlacement) {
    MediationAdInfo info("u1", "INTER", "net", "np", "SkipCode", "c1", 0.5, "exact");
    info.Reset();
    // The six texts joined together are empty only if each of them is empty.
    EXPECT_EQ(info.AdUnitIdentifier + info.AdFormat + info.NetworkName + info.NetworkPlacement +
                  info.CreativeIdentifier + info.RevenuePrecision,
              "");
    EXPECT_EQ(info.Placement(), "default");
    EXPECT_EQ(info.Revenue, 0.0);
    EXPECT_NE(MediationAdInfo("u9", "F", "N", "P", "x", "C", 2.5, "R").ToString().find("u9"),
              std::string::npos);
}

}  // namespace
}  // namespace Lumeno::Testing
