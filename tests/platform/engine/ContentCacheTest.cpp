/*
 * Checks when templates, settings assets and scenes are read from disk and when an earlier read is
 * reused. The fixture writes two content folders with the same file names, each file holding its
 * folder's name, so SignName and SignText show where a value came from. Reads are kept per content
 * folder for as long as the engine lives. Tests therefore rewrite files behind its back, switch
 * the root, or replace the engine, and compare the values before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "platform/engine/Resources.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

struct SignSettings {
    // Ties the JSON key "text" to the member; the loader fills the settings from this declaration.
    static void DeclareFields(Fields<SignSettings>& f) { f("text", &SignSettings::text); }
    std::string text;
};

// Two content folders that hold the same files with different contents, and an engine
// that can be replaced by a new one.
class ContentCacheTest : public ::testing::Test {
protected:
    ContentCacheTest() : _previousRoot(Content::Root()) {
        for (const char* root : {"first", "second"}) {
            // The raw strings are joined around the folder's name, giving {"objects": [{"name":
            // "first"}]} for the first folder.
            Write(root, "Templates/Sign.json", R"({"objects": [{"name": ")" + std::string(root) + R"("}]})");
            Write(root, "Resources/Hall/Sign.json", R"({"text": ")" + std::string(root) + R"("})");
        }
        Content::SetRoot(folders / "first");
        world = std::make_unique<Engine>();
    }
    ~ContentCacheTest() override {
        // The engine goes while the test's root is still set; only then does the content root
        // return to its old value.
        world.reset();
        Content::SetRoot(_previousRoot);
    }

    void Write(const std::string& root, const std::string& file, const std::string& text) {
        // Creates missing folders on the way. The temporary stream below truncates an existing
        // file and closes at the end of its statement, so the new text is on disk when Write
        // returns.
        std::filesystem::create_directories((folders / root / file).parent_path());
        std::ofstream(folders / root / file) << text;
    }
    // Every call adds another instance to the world, so the name shows which template text the
    // engine is using at that moment.
    std::string SignName() { return world->Instantiate(Prefab{"Templates/Sign"}).name(); }
    std::string SignText() {
        const SignSettings* settings = Resources::Load<SignSettings>("Hall/Sign");
        // A marker that no file here contains, so a failed load cannot be mistaken for a loaded
        // text.
        return settings ? settings->text : "(none)";
    }

    testing::LogCatcher log;
    testing::TempDirectory folders;
    std::unique_ptr<Engine> world;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(ContentCacheTest, TemplatesAndSettingsAreReadFromTheContentFolderInUse) {
    EXPECT_EQ(SignName(), "first");
    EXPECT_EQ(SignText(), "first");
    Content::SetRoot(folders / "second");
    EXPECT_EQ(SignName(), "second");
    EXPECT_EQ(SignText(), "second");
    Content::SetRoot(folders / "first");
    EXPECT_EQ(SignName(), "first") << "each folder's files are kept apart";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ContentCacheTest, WithinOneEngineAFileIsReadOnce) {
    EXPECT_EQ(SignName(), "first");
    EXPECT_EQ(SignText(), "first");
    // The files now say "changed" while the engine and root stay the same, so the old values below
    // can only come from the earlier read.
    Write("first", "Templates/Sign.json", R"({"objects": [{"name": "changed"}]})");
    Write("first", "Resources/Hall/Sign.json", R"({"text": "changed"})");
    EXPECT_EQ(SignName(), "first");
    EXPECT_EQ(SignText(), "first");
}

// A scene's check reads its templates into the engine's content, where its instances and the
// next loads find them: a template broken after its first read goes unread.
TEST_F(ContentCacheTest, TheTemplatesAScenesCheckReadsAreReadOnce) {
    Write("first", "Scenes/Hall.json",
          R"({"objects": [{"id": 1, "name": "Entrance", "template": "Templates/Sign"}]})");
    // The first round reads the good template and then breaks the file; the second succeeds only
    // if the template is not read again.
    for (int load = 0; load < 2; ++load) {
        world->LoadScene("Hall");
        // The scene is looked at after a step, once the requested load has had a frame to take
        // effect.
        world->Step(0.02f);
        EXPECT_EQ(world->ActiveSceneName(), "Hall") << "load " << load;
        EXPECT_NE(world->FindObject("Entrance"), nullptr) << "load " << load;
        Write("first", "Templates/Sign.json", "not a template");
    }
    EXPECT_EQ(SignName(), "first");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ContentCacheTest, ANewEngineReadsTheFilesAfresh) {
    EXPECT_EQ(SignName(), "first");
    EXPECT_EQ(SignText(), "first");
    Write("first", "Templates/Sign.json", R"({"objects": [{"name": "changed"}]})");
    Write("first", "Resources/Hall/Sign.json", R"({"text": "changed"})");
    // Destroyed first on purpose: assigning the new engine directly would construct it while the
    // old one still existed.
    world.reset();
    world = std::make_unique<Engine>();
    EXPECT_EQ(SignName(), "changed");
    EXPECT_EQ(SignText(), "changed");
}

TEST_F(ContentCacheTest, AMissingSettingsAssetIsLookedForAgainAtTheNextRequestAndReportedOnce) {
    std::filesystem::remove(folders / "first" / "Resources/Hall/Sign.json");
    EXPECT_EQ(SignText(), "(none)");
    EXPECT_EQ(SignText(), "(none)");
    // Two failed requests, one error: the report is not repeated although the file is looked for
    // each time.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource 'Hall/Sign' is missing"));

    Write("first", "Resources/Hall/Sign.json", R"({"text": "arrived"})");
    // The earlier misses were not remembered as a result, so the same engine finds the file once
    // it exists.
    EXPECT_EQ(SignText(), "arrived");
    // Compares pointers: once loaded, repeated requests give the same object and not equal copies.
    EXPECT_EQ(Resources::Load<SignSettings>("Hall/Sign"), Resources::Load<SignSettings>("Hall/Sign"));
}

}  // namespace
}  // namespace engine
