/*
 * Writes small manifests into a temporary folder, lets the editor add permissions and reads the
 * file back. AddPermission returns true when the permission was added and saved; false covers a
 * duplicate, a missing or unreadable manifest and a failed save, which the tests tell apart by the
 * log and the file's content. An editor takes in the manifest when it is constructed, so the file
 * has to be written before that.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/core/AndroidManifestEditor.h"
#include "kit/core/KitFiles.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::AndroidManifestEditor;

// INTERNET is present and AD_ID is not, which serves both the refusal and the adding tests. The
// text begins right after the opening parenthesis because an XML declaration must be the very
// first thing in a document.
constexpr const char* kManifest = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.lumeno.dreadhouse">
    <uses-permission android:name="android.permission.INTERNET"/>
    <application android:label="Dread House"/>
</manifest>
)";

class AndroidManifestEditorTest : public ::testing::Test {
protected:
    std::filesystem::path Manifest() { return folder.path() / "AndroidManifest.xml"; }
    // A file that cannot be read gives empty text.
    std::string Saved() { return Core::ReadTextFile(Manifest()).value_or(""); }
    static int Occurrences(const std::string& text, const std::string& part) {
        int n = 0;
        // The search moves on by one character, so overlapping matches count too: "aa" occurs
        // twice in "aaa".
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    engine::testing::TempDirectory folder;
    engine::testing::LogCatcher log;
};

TEST_F(AndroidManifestEditorTest, AddsAMissingPermissionAndSavesTheManifest) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    EXPECT_TRUE(editor.AddPermission(AndroidManifestEditor::PERMISSION_AD_ID));
    const std::string saved = Saved();
    EXPECT_NE(saved.find(R"(<uses-permission android:name="com.google.android.gms.permission.AD_ID"/>)"),
              std::string::npos)
        << saved;
    // Saving must also keep the elements that were there before.
    EXPECT_NE(saved.find(R"(<application android:label="Dread House"/>)"), std::string::npos);
}

TEST_F(AndroidManifestEditorTest, RefusesAPermissionThatIsThereAlready) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    EXPECT_FALSE(editor.AddPermission(AndroidManifestEditor::PERMISSION_INTERNET));
    // After a refusal the file still holds exactly the same text, with its layout unchanged.
    EXPECT_EQ(Saved(), kManifest);
}

// alreadyThere says whether the element in the manifest counts as permission P. It decides both
// the expected result and how often "P" appears afterwards.
struct DuplicateCase {
    const char* name;
    const char* manifest;
    bool alreadyThere;
};

// The permission is looked for by its name in the android namespace, under any prefix and at any depth.
TEST_F(AndroidManifestEditorTest, FindsAPermissionByItsNameInTheAndroidNamespaceAnywhere) {
    // A prefix is just a label for a namespace, so "a" or "x" can stand for the android one and
    // "android" for another. An attribute without a prefix has no namespace, even under a default
    // one. In the last case xmlns puts the element itself into another namespace, so it is not a
    // permission.
    const DuplicateCase cases[] = {
        {"OtherPrefix",
         R"(<manifest xmlns:a="http://schemas.android.com/apk/res/android"><uses-permission a:name="P"/></manifest>)",
         true},
        {"Nested",
         R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"><application><uses-permission android:name="P"/></application></manifest>)",
         true},
        {"DeclaredOnTheElement",
         R"(<manifest><uses-permission xmlns:x="http://schemas.android.com/apk/res/android" x:name="P"/></manifest>)",
         true},
        {"AndroidPrefixOfAnotherNamespace",
         R"(<manifest xmlns:android="urn:other" xmlns:a="http://schemas.android.com/apk/res/android"><uses-permission android:name="P"/></manifest>)",
         false},
        {"NameWithoutNamespace",
         R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"><uses-permission name="P"/></manifest>)",
         false},
        {"ElementInADefaultNamespace",
         R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"><uses-permission xmlns="urn:other" android:name="P"/></manifest>)",
         false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Core::WriteTextFile(Manifest(), c.manifest));
        AndroidManifestEditor editor(Manifest());
        EXPECT_EQ(editor.AddPermission("P"), !c.alreadyThere) << c.name;
        // The quotes are part of the search, so just the whole value P counts: once if it was
        // found, twice if a real permission was added beside the lookalike.
        EXPECT_EQ(Occurrences(Saved(), "\"P\""), c.alreadyThere ? 1 : 2) << c.name;
        // What was added is found again as a duplicate.
        EXPECT_FALSE(AndroidManifestEditor(Manifest()).AddPermission("P")) << c.name;
    }
}

TEST_F(AndroidManifestEditorTest, DeclaresTheAndroidNamespaceWhenTheManifestLacksIt) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), "<manifest/>"));
    EXPECT_TRUE(AndroidManifestEditor(Manifest()).AddPermission("P"));
    // The root declares no prefix, so android:name would be invalid without this declaration.
    EXPECT_NE(Saved().find(R"(xmlns:android="http://schemas.android.com/apk/res/android")"),
              std::string::npos);
    EXPECT_NE(Saved().find(R"(<uses-permission android:name="P"/>)"), std::string::npos) << Saved();
}

TEST_F(AndroidManifestEditorTest, ManifestWithoutASingleRootIsNotChanged) {
    // In turn: two roots, text after the root, a processing instruction after the root, an empty
    // file, and a comment with no root. Each must leave the file as it was.
    for (const char* manifest :
         {"<manifest/><manifest/>", "<manifest/>text", "<manifest/><?pi?>", "", "<!-- -->"}) {
        ASSERT_TRUE(Core::WriteTextFile(Manifest(), manifest));
        AndroidManifestEditor editor(Manifest());
        EXPECT_FALSE(editor.AddPermission("P")) << manifest;
        EXPECT_EQ(Saved(), manifest);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the manifest cannot be read")) << manifest;
        // Cleared so that each round has to log its own error.
        log.lines.clear();
    }
    // Line breaks and a comment after the single root are accepted, unlike the text and the
    // processing instruction above.
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), "<manifest/>\n<!-- generated -->\n"));
    EXPECT_TRUE(AndroidManifestEditor(Manifest()).AddPermission("P"));
}

TEST_F(AndroidManifestEditorTest, FailedSaveLeavesTheFileAndTheDocumentAsTheyWere) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    std::filesystem::path blocker = Manifest();
    blocker += ".tmp";
    // A folder under the temporary file's name makes that write fail before the manifest itself is
    // touched.
    std::filesystem::create_directory(blocker);  // the file written before the manifest is replaced
    EXPECT_FALSE(editor.AddPermission(AndroidManifestEditor::PERMISSION_AD_ID));
    EXPECT_EQ(Saved(), kManifest);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be saved"));

    std::filesystem::remove(blocker);
    // The same editor tries again. Had the failed attempt left the permission in its document,
    // this call would be refused as a duplicate.
    EXPECT_TRUE(editor.AddPermission(AndroidManifestEditor::PERMISSION_AD_ID));
    EXPECT_EQ(Occurrences(Saved(), "AD_ID"), 1);
    // After a successful save the temporary file is gone.
    EXPECT_FALSE(std::filesystem::exists(blocker));
}

TEST_F(AndroidManifestEditorTest, AddAllPermissionsAddsEachOnce) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    editor.AddAllPermissions();
    // The second call finds each permission in place and must add nothing.
    editor.AddAllPermissions();
    const std::string saved = Saved();
    // INTERNET was there from the start, so the first call added the other five.
    EXPECT_EQ(Occurrences(saved, "<uses-permission"), 6);
    EXPECT_EQ(Occurrences(saved, "android.permission.INTERNET"), 1);
    EXPECT_EQ(Occurrences(saved, "com.adjust.preinstall.READ_PERMISSION"), 1);
}

TEST_F(AndroidManifestEditorTest, NoManifestAddsNothing) {
    AndroidManifestEditor editor(Manifest());
    EXPECT_FALSE(editor.AddPermission(AndroidManifestEditor::PERMISSION_AD_ID));
    // The warning names the path that was looked for.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, Manifest().string()));
    // A missing manifest is not created.
    EXPECT_FALSE(std::filesystem::exists(Manifest()));
}

TEST_F(AndroidManifestEditorTest, ManifestThatCannotBeSavedReportsFailure) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    // The editor has already read the manifest, so what fails is the saving and not the reading,
    // as the logged message shows.
    std::filesystem::remove(Manifest());
    std::filesystem::create_directory(Manifest());  // a folder where the file was: saving fails
    EXPECT_FALSE(editor.AddPermission(AndroidManifestEditor::PERMISSION_AD_ID));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be saved"));
    // The folder standing in the manifest's place is left alone by the failed save.
    EXPECT_TRUE(std::filesystem::is_directory(Manifest()));
}

}  // namespace
}  // namespace Lumeno::Testing
