/*
 * Runs CompareVersions over a table of version pairs and checks both the resulting order and the
 * number of warnings logged. Parts are compared as numbers from left to right, and the first
 * difference decides.
 */
#include <gtest/gtest.h>

#include "kit/core/VersionComparer.h"
#include "tests/platform/engine/TestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::VersionComparer;
using Core::VersionOrder;

struct VersionCase {
    const char* first;
    const char* second;
    VersionOrder order;
    // True when the comparison reaches a part that it can't read as a number; the order is then
    // Equal.
    bool warns;
};

class CompareVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CompareVersions, ComparesPartByPartAsNumbers) {
    // Created before the comparison, so that it is in place when a warning is logged.
    engine::testing::LogCatcher log;
    const auto& c = GetParam();
    EXPECT_EQ(VersionComparer::CompareVersions(c.first, c.second), c.order) << c.first << " vs " << c.second;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0);
}

// "1.10" beats "1.9" because 10 > 9, and "2.0" equals "2.0.1" because the extra part is ignored.
// "1.3.x" against "1.2.3" is settled by 3 > 2 before the "x" matters, hence no warning, whereas
// "1.2.x" gets that far and warns. Empty, signed or overflowing parts count as unreadable.
INSTANTIATE_TEST_SUITE_P(Versions, CompareVersions,
                         ::testing::Values(VersionCase{"1.2.3", "1.2.3", VersionOrder::Equal, false},
                                           VersionCase{"1.10", "1.9", VersionOrder::FirstIsGreater, false},
                                           VersionCase{"1.9", "1.10", VersionOrder::SecondIsGreater, false},
                                           VersionCase{"2.0", "2.0.1", VersionOrder::Equal, false},
                                           VersionCase{"1.02", "1.2", VersionOrder::Equal, false},
                                           VersionCase{"3", "2.9.9", VersionOrder::FirstIsGreater, false},
                                           VersionCase{"1.2.x", "1.2.3", VersionOrder::Equal, true},
                                           VersionCase{"1.3.x", "1.2.3", VersionOrder::FirstIsGreater, false},
                                           VersionCase{"1..2", "1.0.2", VersionOrder::Equal, true},
                                           VersionCase{"1.99999999999", "1.2", VersionOrder::Equal, true},
                                           VersionCase{"1.+-2", "1.2", VersionOrder::Equal, true},
                                           VersionCase{"", "1.2", VersionOrder::Equal, true}));

}  // namespace
}  // namespace Lumeno::Testing
