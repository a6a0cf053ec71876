// A build-time tool that adds permissions to the project's Android manifest.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "kit/core/Singleton.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace Lumeno::Core {

class AndroidManifestEditor final : public Singleton<AndroidManifestEditor> {
public:
    static constexpr std::string_view MANIFEST_PATH = "Plugins/Android/AndroidManifest.xml";
    static constexpr std::string_view ANDROID_NAMESPACE = "http://schemas.android.com/apk/res/android";
    static constexpr std::string_view PERMISSION_INTERNET = "android.permission.INTERNET";
    static constexpr std::string_view PERMISSION_INSTALL_REFERRER =
        "com.google.android.finsky.permission.BIND_GET_INSTALL_REFERRER_SERVICE";
    static constexpr std::string_view PERMISSION_AD_ID = "com.google.android.gms.permission.AD_ID";
    static constexpr std::string_view PERMISSION_ACCESS_NETWORK_STATE =
        "android.permission.ACCESS_NETWORK_STATE";
    static constexpr std::string_view PERMISSION_ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
    static constexpr std::string_view PERMISSION_ADJUST_PREINSTALL = "com.adjust.preinstall.READ_PERMISSION";

    // Loads the manifest when the file exists and holds one root element with nothing after it.
    explicit AndroidManifestEditor(std::filesystem::path manifestPath);
    ~AndroidManifestEditor();

    // True when the permission was added and the manifest saved; false when it
    // was there already (a uses-permission element anywhere whose name in the
    // android namespace is this one), or there is no manifest, or the manifest
    // cannot be saved, which leaves both the file and the document as they were.
    bool AddPermission(std::string_view name);
    void AddAllPermissions();

private:
    friend class Singleton<AndroidManifestEditor>;
    // The manifest under the content folder.
    AndroidManifestEditor();
    bool Save(const std::string& permission) const;

    std::filesystem::path _manifestPath;
    std::unique_ptr<tinyxml2::XMLDocument> _document;  // null when the file is missing or unreadable
};

}  // namespace Lumeno::Core
