#include <gtest/gtest.h>

#include <string>

#include "kit/core/AndroidManifestEditor.h"
#include "kit/core/KitFiles.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::AndroidManifestEditor;

constexpr const char* kManifest = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.lumeno.dreadhouse">
    <uses-permission android:name="android.permission.INTERNET"/>
    <application android:label="Dread House"/>
</manifest>
)";

class AndroidManifestEditorTest : public ::testing::Test {
protected:
    std::filesystem::path Manifest() { return folder.path() / "AndroidManifest.xml"; }
    std::string Saved() { return Core::ReadTextFile(Manifest()).value_or(""); }
    static int Occurrences(const std::string& text, const std::string& part) {
        int n = 0;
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
    EXPECT_NE(saved.find(R"(<application android:label="Dread House"/>)"), std::string::npos);
}

TEST_F(AndroidManifestEditorTest, RefusesAPermissionThatIsThereAlready) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    EXPECT_FALSE(editor.AddPermission(AndroidManifestEditor::PERMISSION_INTERNET));
    EXPECT_EQ(Saved(), kManifest);
}

TEST_F(AndroidManifestEditorTest, AddAllPermissionsAddsEachOnce) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    editor.AddAllPermissions();
    editor.AddAllPermissions();
    const std::string saved = Saved();
    EXPECT_EQ(Occurrences(saved, "<uses-permission"), 6);
    EXPECT_EQ(Occurrences(saved, "android.permission.INTERNET"), 1);
    EXPECT_EQ(Occurrences(saved, "com.adjust.preinstall.READ_PERMISSION"), 1);
}

TEST_F(AndroidManifestEditorTest, NoManifestAddsNothing) {
    AndroidManifestEditor editor(Manifest());
    EXPECT_FALSE(editor.AddPermission(AndroidManifestEditor::PERMISSION_AD_ID));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, Manifest().string()));
    EXPECT_FALSE(std::filesystem::exists(Manifest()));
}

TEST_F(AndroidManifestEditorTest, ManifestThatCannotBeSavedReportsFailure) {
    ASSERT_TRUE(Core::WriteTextFile(Manifest(), kManifest));
    AndroidManifestEditor editor(Manifest());
    std::filesystem::remove(Manifest());
    std::filesystem::create_directory(Manifest());  // a folder where the file was: saving fails
    EXPECT_FALSE(editor.AddPermission(AndroidManifestEditor::PERMISSION_AD_ID));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be saved"));
}

}  // namespace
}  // namespace Lumeno::Testing
