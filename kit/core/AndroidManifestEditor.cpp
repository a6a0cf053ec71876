#include "kit/core/AndroidManifestEditor.h"

#include <tinyxml2.h>

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

namespace {
constexpr const char* kUsesPermission = "uses-permission";
constexpr const char* kAndroidName = "android:name";
}  // namespace

AndroidManifestEditor::AndroidManifestEditor()
    : AndroidManifestEditor(engine::Content::Path(MANIFEST_PATH)) {}

AndroidManifestEditor::AndroidManifestEditor(std::filesystem::path manifestPath)
    : _manifestPath(std::move(manifestPath)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_manifestPath, ignored)) return;
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (document->LoadFile(_manifestPath.c_str()) != tinyxml2::XML_SUCCESS || !document->RootElement()) {
        engine::Log::Error("[Lumeno] " + _manifestPath.string() +
                           ": the manifest cannot be read: " + document->ErrorStr());
        return;
    }
    _document = std::move(document);
}

AndroidManifestEditor::~AndroidManifestEditor() = default;

bool AndroidManifestEditor::AddPermission(std::string_view name) {
    if (!_document) {
        engine::Log::Warning("[Lumeno] No manifest at " + _manifestPath.string());
        return false;
    }
    const std::string permission(name);
    tinyxml2::XMLElement* root = _document->RootElement();
    for (auto* e = root->FirstChildElement(kUsesPermission); e; e = e->NextSiblingElement(kUsesPermission)) {
        if (const char* existing = e->Attribute(kAndroidName); existing && permission == existing) {
            engine::Log::Info("[Lumeno] The manifest already has the permission " + permission);
            return false;
        }
    }
    tinyxml2::XMLElement* added = _document->NewElement(kUsesPermission);
    added->SetAttribute(kAndroidName, permission.c_str());
    root->InsertEndChild(added);
    if (_document->SaveFile(_manifestPath.c_str()) != tinyxml2::XML_SUCCESS) {
        engine::Log::Error("[Lumeno] " + _manifestPath.string() + ": the manifest cannot be saved");
        root->DeleteChild(added);
        return false;
    }
    engine::Log::Info("[Lumeno] Permission " + permission + " added to the manifest");
    return true;
}

void AndroidManifestEditor::AddAllPermissions() {
    for (std::string_view permission :
         {PERMISSION_INTERNET, PERMISSION_INSTALL_REFERRER, PERMISSION_AD_ID, PERMISSION_ACCESS_NETWORK_STATE,
          PERMISSION_ACCESS_WIFI_STATE, PERMISSION_ADJUST_PREINSTALL})
        AddPermission(permission);
}

}  // namespace Lumeno::Core
