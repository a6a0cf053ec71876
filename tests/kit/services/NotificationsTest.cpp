/*
 * Checks notifications from CSV text to scheduled record. The first tests call
 * NotificationTable::Parse alone and look at its groups, values and bad-row number. The fixture
 * then writes a table file, starts the manager, provider and CSV modules, and steps two frames, in
 * which the table schedules one random row per group. Results are read back through
 * LocalNotificationCenter, and the random seed is set beforehand where the picks have to repeat.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "kit/services/LNNotificationCSV.h"
#include "kit/services/LNNotificationManager.h"
#include "kit/services/LNNotifications.h"
#include "kit/services/NotificationTable.h"
#include "platform/device/LocalNotificationCenter.h"
#include "platform/engine/Random.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using engine::LocalNotification;
using engine::LocalNotificationCenter;
using Notifications::LNNotificationCSV;
using Notifications::LNNotifications;
using Notifications::NotificationTable;

// Builds the eleven columns the parser expects: four it is not asked about here, then id, title,
// text, hours, minutes, seconds and group. Row(1, "A") gives "n,,,,1,Title 1,Text 1,1,0,0,A", a
// delay of one hour.
std::string Row(int id, const std::string& group, const std::string& delay = "1,0,0") {
    return "n,,,," + std::to_string(id) + ",Title " + std::to_string(id) + ",Text " + std::to_string(id) +
           "," + delay + "," + group;
}

std::vector<int> Ids(const std::vector<LocalNotification>& list) {
    std::vector<int> ids;
    for (const auto& n : list) ids.push_back(n.id);
    return ids;
}

TEST(NotificationTableTest, ReadsEveryLineEndingAndSkipsTheHeader) {
    const std::string header = "Note,,,,Id,Title,Text,Hours,Minutes,Seconds,Group";
    // "\r\n" has to count as one ending: taken as two, it would leave an empty row between the
    // others, and an empty row is reported as bad.
    for (const std::string eol : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(eol));
        const auto table = NotificationTable::Parse(header + eol + Row(1, "A", "0,30,0") + eol + Row(2, "B") +
                                                    eol + Row(3, "A") + eol);
        EXPECT_FALSE(table.badRow);
        ASSERT_EQ(table.groups.size(), 2u);
        EXPECT_EQ(table.groups[0].name, "A");
        ASSERT_EQ(table.groups[0].rows.size(), 2u);
        EXPECT_EQ(table.groups[0].rows[0].id, 1);
        EXPECT_EQ(table.groups[0].rows[0].minutes, 30);
        // Row 3 follows a row of group B yet joins group A, so rows are gathered by name even when
        // they are not adjacent, and groups keep the order of first appearance.
        EXPECT_EQ(table.groups[0].rows[1].id, 3);
        EXPECT_EQ(table.groups[1].name, "B");
    }
}

TEST(NotificationTableTest, ReadsAHeaderlessTableFromItsFirstRow) {
    const auto table = NotificationTable::Parse(Row(7, "A") + "\n" + Row(8, "A"));
    ASSERT_EQ(table.groups.size(), 1u);
    EXPECT_EQ(table.groups[0].rows.size(), 2u);
    EXPECT_EQ(table.groups[0].rows[0].id, 7);
}

TEST(NotificationTableTest, ColumnsAreReadAsNumbersTextsAndLineBreaks) {
    // Covers the lenient side of parsing: "x" and the empty seconds column both become 0 without
    // making the row bad, and the closing <br> leaves a newline at the end of the text.
    const auto table = NotificationTable::Parse("a,b,c,d,5,Hello,one<br>two<br>,x,2,,G");
    ASSERT_EQ(table.groups.size(), 1u);
    const auto& row = table.groups[0].rows[0];
    EXPECT_EQ(row.id, 5);
    EXPECT_EQ(row.title, "Hello");
    EXPECT_EQ(row.text, "one\ntwo\n");
    EXPECT_EQ(row.hours, 0);  // not a number
    EXPECT_EQ(row.minutes, 2);
    EXPECT_EQ(row.seconds, 0);
    EXPECT_EQ(row.group, "G");
}

TEST(NotificationTableTest, AShortRowEndsTheReadingAndIsNamedByItsNumber) {
    const auto table =
        NotificationTable::Parse(Row(1, "A") + "\n" + Row(2, "B") + "\n\n" + Row(3, "C") + "\n");
    // The blank line is the third row, counted from 1 as there is no header. Reading stops there,
    // so group C is absent and two groups remain.
    EXPECT_EQ(table.badRow, 3);
    ASSERT_EQ(table.groups.size(), 2u);
    EXPECT_EQ(table.groups[1].rows[0].id, 2);
    // Empty input counts as a single short row, hence number 1 and not an empty table without an
    // error.
    EXPECT_EQ(NotificationTable::Parse("").badRow, 1);
}

// Runs the table through the real modules. Without the provider module the same requests have
// nowhere to go, which one test uses.
class NotificationsTest : public KitTest {
protected:
    void Boot(const std::string& table, bool withProvider = true) {
        // The file must be complete before the scene is instantiated, since the table is read and
        // scheduled during the two frames below. The temporary stream closes it at the end of this
        // statement.
        std::ofstream(_tableFile) << table;
        ModuleScene scene;
        scene.Add("LNNotificationManager");
        if (withProvider) scene.Add("LNDeviceNotifications");
        scene.Add("LNNotificationCSV", {{"notifsCsvFile", _tableFile.string()}}).Instantiate(*world);
        Steps(2);
    }
    static LNNotificationCSV& Csv() {
        return *engine::Engine::Current().FindObjectOfType<LNNotificationCSV>();
    }

    // Two, one and four rows, ids by group: A 1-2, B 10, C 20-23.
    std::string ThreeGroups() const {
        // Group sizes differ on purpose: B has one row, so its pick is certain, while A and C
        // leave a choice. Only B's row has another delay, 30 minutes.
        return Row(1, "A") + "\r" + Row(2, "A") + "\r" + Row(10, "B", "0,30,0") + "\r" + Row(20, "C") + "\r" +
               Row(21, "C") + "\r" + Row(22, "C") + "\r" + Row(23, "C") + "\r";
    }

    // Can use data.path() here because the base class, and with it the data folder, is constructed
    // before this member.
    std::filesystem::path _tableFile = data.path() / "notifications.csv";
};

TEST_F(NotificationsTest, SchedulesOneRowOfEachGroupInTheOrderGroupsAppear) {
    // Seeded before Boot because the picks are made while it steps the scene.
    engine::Random::InitState(7);
    Boot(ThreeGroups());
    const auto scheduled = LocalNotificationCenter::Read().scheduled;
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_TRUE(scheduled[0].id == 1 || scheduled[0].id == 2);
    // B has a single row, so the whole notification can be compared whatever the seed: 0,30,0
    // becomes 1800 seconds.
    EXPECT_EQ(scheduled[1], (LocalNotification{10, "channel_id", "Title 10", "Text 10", 30 * 60}));
    EXPECT_GE(scheduled[2].id, 20);
    EXPECT_LE(scheduled[2].id, 23);
    EXPECT_EQ(scheduled[0].delaySeconds, 3600);
    EXPECT_EQ(Notifications::LNNotificationManager::Instance().State(), Core::ModuleState::Succeeded);
}

TEST_F(NotificationsTest, TheSameSeedPicksTheSameRowsAndEveryRowCanBePicked) {
    engine::Random::InitState(42);
    Boot(ThreeGroups());
    const auto first = Ids(LocalNotificationCenter::Read().scheduled);
    // Seeding again replays the picks made during Boot. Any other random draw between the first
    // seeding and those picks would shift the sequence and could break the match.
    engine::Random::InitState(42);
    Csv().SendAbtestNotification();
    EXPECT_EQ(Ids(LocalNotificationCenter::Read().scheduled), first);

    std::set<int> picked;
    // With even picks, the chance of missing a given row of the four in group C is 0.75 to the
    // power 200, about 1e-25. The generator runs on from seed 42, so the outcome does not vary
    // between runs.
    for (int i = 0; i < 200; ++i) {
        Csv().SendAbtestNotification();
        for (int id : Ids(LocalNotificationCenter::Read().scheduled)) picked.insert(id);
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 10, 20, 21, 22, 23}));
}

TEST_F(NotificationsTest, ReschedulingCancelsWhatWasPendingFirst) {
    Boot(ThreeGroups());
    const auto before = Ids(LocalNotificationCenter::Read().scheduled);
    Csv().SendAbtestNotification();
    const auto record = LocalNotificationCenter::Read();
    EXPECT_EQ(record.scheduled.size(), 3u);
    // The cancelled ids equal the first picks in the same order, which also shows that the
    // scheduling during Boot cancelled nothing.
    EXPECT_EQ(Ids(record.cancelled), before);
}

TEST_F(NotificationsTest, CancelsOneById) {
    Boot(Row(1, "A") + "\n" + Row(2, "B") + "\n");
    LNNotifications::RemoveNotifById(1);
    const auto record = LocalNotificationCenter::Read();
    EXPECT_EQ(Ids(record.scheduled), std::vector<int>{2});
    EXPECT_EQ(Ids(record.cancelled), std::vector<int>{1});
}

TEST_F(NotificationsTest, ABadRowIsReportedAndTheRowsBeforeItAreScheduled) {
    // The third line has two columns instead of eleven. Reading ends there, so the valid row 3 of
    // group C after it is not scheduled either.
    Boot(Row(1, "A") + "\n" + Row(2, "B") + "\nshort,row\n" + Row(3, "C"));
    EXPECT_EQ(Ids(LocalNotificationCenter::Read().scheduled), (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 3"));
}

TEST_F(NotificationsTest, AMissingTableIsReportedAndSchedulesNothing) {
    // Builds the scene by hand, since Boot would write the table file this test needs to be
    // missing.
    ModuleScene()
        .Add("LNNotificationManager")
        .Add("LNDeviceNotifications")
        .Add("LNNotificationCSV", {{"notifsCsvFile", "Resources/Lumeno/NoSuchTable.csv"}})
        .Instantiate(*world);
    Steps(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchTable.csv"));
    EXPECT_TRUE(LocalNotificationCenter::Read().scheduled.empty());
}

TEST_F(NotificationsTest, WithoutAProviderRequestsAreDropped) {
    Boot(ThreeGroups(), false);
    LNNotifications::CreateTimeIntervalNotifs("t", "x", "c", 1, 0, 0, 1);
    // Stronger than an empty list: the record file was not even created, so both the table's
    // requests and the direct one above were dropped. The manager still succeeds without a
    // provider.
    EXPECT_FALSE(std::filesystem::exists(LocalNotificationCenter::File()));
    EXPECT_EQ(Notifications::LNNotificationManager::Instance().State(), Core::ModuleState::Succeeded);
}

TEST_F(NotificationsTest, TheManagerTellsTheGameWhenItHasStarted) {
    ModuleScene().Add("LNNotificationManager").Add("LNDeviceNotifications").Instantiate(*world);
    int told = 0;
    // Subscribed after the scene is instantiated but before the first frame, so the count covers
    // what is raised during the steps.
    LNNotifications::Callbacks().GetNotifUserOpenAppWith.Subscribe([&] { ++told; });
    Steps(2);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace Lumeno::Testing
