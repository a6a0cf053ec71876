/*
 * Checks which folder DefaultDataFolder picks when an override, DREADHOUSE_DATA_DIR, XDG_DATA_HOME
 * and HOME compete, and that the folder exists afterwards. Table rows run through one
 * parameterised test, which turns their relative values into paths under a scratch directory. The
 * plain tests cover a cleared override, an environment with none of the variables, and a folder
 * that cannot be created. Override, environment and working directory belong to the whole process,
 * so a test that changes one has to put it back before the next test runs.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/storage/DataFolder.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or unsets one environment variable and puts the old value back at the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied before Apply runs, because setenv may invalidate the pointer
        // getenv gave. A variable that was unset leaves _old empty, so the destructor unsets it
        // again instead of leaving an empty string.
        if (const char* old = getenv(name)) _old = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        // An empty string still sets the variable, to an empty value; only nullopt removes it. The
        // EmptyOwnVariableIgnored and EmptyXdgIgnored rows depend on that difference.
        if (value)
            setenv(_name, value->c_str(), 1);
        else
            unsetenv(_name);
    }

    // Not copied, so the name must outlive the scope; the callers pass string literals.
    const char* _name;
    std::optional<std::string> _old;
};

struct FolderCase {
    // Becomes part of the GoogleTest test name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    bool withOverride;
    std::optional<std::string> own;   // DREADHOUSE_DATA_DIR, relative to the scratch folder
    std::optional<std::string> xdg;   // XDG_DATA_HOME, likewise, unless it starts with '!'
    std::optional<std::string> home;  // HOME, likewise
    const char* expected;             // relative to the scratch folder
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    // Cleared before the test as well as after it, since a leftover override would win over the
    // environment variables in the rows.
    void SetUp() override { SetDataFolderOverride({}); }
    void TearDown() override { SetDataFolderOverride({}); }

    std::optional<std::string> InScratch(const std::optional<std::string>& relative) const {
        // Unset and empty pass through untouched so they reach the environment as they are.
        // Otherwise "xdg" becomes <scratch>/xdg, while "!relative/data" loses its mark and stays
        // the relative path "relative/data".
        if (!relative || relative->empty()) return relative;
        if ((*relative)[0] == '!') return relative->substr(1);
        return (scratch / *relative).string();
    }

    testing::TempDirectory scratch;
};

TEST_P(DataFolderTest, PicksTheFirstSource) {
    const FolderCase& c = GetParam();
    ScopedEnv own("DREADHOUSE_DATA_DIR", InScratch(c.own));
    ScopedEnv xdg("XDG_DATA_HOME", InScratch(c.xdg));
    ScopedEnv home("HOME", InScratch(c.home));
    if (c.withOverride) SetDataFolderOverride(scratch / "flag");

    const fs::path folder = DefaultDataFolder();
    EXPECT_EQ(folder, scratch / c.expected);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(DefaultPreferencesFile(), scratch / c.expected / "prefs.sqlite");
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderTest,
    ::testing::Values(
        FolderCase{"OverrideFirst", true, "own", "xdg", "home", "flag"},
        FolderCase{"OwnVariable", false, "own", "xdg", "home", "own"},
        FolderCase{"Xdg", false, std::nullopt, "xdg", "home", "xdg/dreadhouse"},
        FolderCase{"EmptyOwnVariableIgnored", false, "", "xdg", "home", "xdg/dreadhouse"},
        FolderCase{"Home", false, std::nullopt, std::nullopt, "home", "home/.local/share/dreadhouse"},
        FolderCase{"RelativeXdgIgnored", false, std::nullopt, "!relative/data", "home",
                   "home/.local/share/dreadhouse"},
        FolderCase{"EmptyXdgIgnored", false, std::nullopt, "", "home", "home/.local/share/dreadhouse"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderFallbackTest, ClearedOverrideGivesWayToTheEnvironment) {
    testing::TempDirectory scratch;
    ScopedEnv own("DREADHOUSE_DATA_DIR", (scratch / "own").string());
    SetDataFolderOverride(scratch / "flag");
    EXPECT_EQ(DefaultDataFolder(), scratch / "flag");
    SetDataFolderOverride({});
    EXPECT_EQ(DefaultDataFolder(), scratch / "own");
}

TEST(DataFolderFallbackTest, WithoutHomeUsesTheWorkingDirectory) {
    testing::TempDirectory scratch;
    ScopedEnv own("DREADHOUSE_DATA_DIR", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    const fs::path previous = fs::current_path();
    // With no variable set the result hangs on the working directory, so the test moves into the
    // scratch folder. It moves back before the checks, so that a failure cannot leave later tests
    // in a deleted directory.
    fs::current_path(scratch.path());
    testing::LogCatcher log;
    const fs::path folder = DefaultDataFolder();
    fs::current_path(previous);
    EXPECT_EQ(folder, scratch / "dreadhouse");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolderFallbackTest, FolderThatCannotBeCreatedIsLogged) {
    testing::TempDirectory scratch;
    const fs::path blocker = scratch / "file";
    std::ofstream(blocker) << "not a folder";
    // A regular file as the parent makes creation fail even for root, which a permission bit would
    // not. The path is still returned; the failure shows only in the log.
    SetDataFolderOverride(blocker / "data");
    testing::LogCatcher log;
    EXPECT_EQ(DefaultDataFolder(), blocker / "data");
    SetDataFolderOverride({});
    // An ASSERT, because the next line indexes the first error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find((blocker / "data").string()), std::string::npos);
}

}  // namespace
}  // namespace engine
