/*
 * Adds uses-permission entries to an Android manifest without ever leaving a half-written file in
 * its place. The constructor parses the manifest into _document, which stays null when the file is
 * absent or unusable. AddPermission looks for the permission, finds or declares the android
 * prefix, appends the element and calls Save, which writes a temporary file, checks it and renames
 * it. When saving fails, the change is also taken out of _document, so memory and disk keep
 * agreeing.
 */
#include "kit/core/AndroidManifestEditor.h"

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "kit/core/KitFiles.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

namespace {
constexpr std::string_view kUsesPermission = "uses-permission";
constexpr std::string_view kNameAttribute = "name";
constexpr std::string_view kDefaultPrefix = "android";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The namespace a prefix stands for where `element` sits ("" for the default
// namespace); empty when the prefix is not declared.
std::string_view NamespaceOf(const tinyxml2::XMLElement* element, std::string_view prefix) {
    // The prefix "android" is looked up as the attribute xmlns:android, the empty prefix as plain
    // xmlns.
    const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    // Walks outward from the element, so the nearest declaration wins, as XML scoping requires.
    // The document node above the root is no element and ends the walk.
    for (const tinyxml2::XMLNode* node = element; node; node = node->Parent()) {
        const auto* scope = node->ToElement();
        if (!scope) break;
        if (const char* uri = scope->Attribute(declaration.c_str())) return uri;
    }
    return {};
}

// The value of the element's attribute `name` in the android namespace, whatever its prefix.
const char* AndroidName(const tinyxml2::XMLElement* element) {
    for (const auto* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view qualified = attribute->Name();
        const std::size_t colon = qualified.find(':');
        // Attributes without a prefix are skipped, because in XML the default namespace does not
        // apply to them.
        if (colon == std::string_view::npos || qualified.substr(colon + 1) != kNameAttribute) continue;
        const std::string_view prefix = qualified.substr(0, colon);
        // An attribute xmlns:name would pass the name test, but it declares a prefix called "name"
        // and is no permission name.
        if (prefix != "xmlns" && NamespaceOf(element, prefix) == AndroidManifestEditor::ANDROID_NAMESPACE)
            return attribute->Value();
    }
    return nullptr;
}

// Whether a uses-permission element anywhere in the document (an element in
// no namespace) carries the permission as its android name.
bool HasPermission(const tinyxml2::XMLDocument& document, std::string_view permission) {
    // An explicit stack replaces recursion, so deep nesting does not use up the call stack. The
    // root must not be null; HasOneRoot ensures that for documents from LoadManifest.
    std::vector<const tinyxml2::XMLElement*> pending{document.RootElement()};
    while (!pending.empty()) {
        const tinyxml2::XMLElement* element = pending.back();
        pending.pop_back();
        if (element->Name() == kUsesPermission && NamespaceOf(element, "").empty()) {
            if (const char* name = AndroidName(element); name && permission == name) return true;
        }
        for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
            pending.push_back(child);
    }
    return false;
}

// The document holds one root element with nothing after it but comments.
bool HasOneRoot(const tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return false;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        // Rejects loose text at the top level and a second element beside the root.
        if (node->ToText() || (node->ToElement() && node != root)) return false;
    }
    for (const tinyxml2::XMLNode* node = root->NextSibling(); node; node = node->NextSibling()) {
        if (!node->ToComment()) return false;
    }
    return true;
}

// Nothing, with the reason in `error`, when the file is no manifest the editor can change.
std::unique_ptr<tinyxml2::XMLDocument> LoadManifest(const std::filesystem::path& file, std::string& error) {
    const auto text = ReadTextFile(file);
    if (!text) {
        error = "it cannot be read, or is larger than " + std::to_string(MAX_KIT_FILE_BYTES) + " bytes";
        return nullptr;
    }
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    // Parse copies the text into the document, so the document may outlive the local buffer.
    if (document->Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        error = document->ErrorStr();
        return nullptr;
    }
    if (!HasOneRoot(*document)) {
        error = "it must hold one root element and nothing after it";
        return nullptr;
    }
    return document;
}

// The prefix of the android namespace on the root element, declared there when it is missing.
std::string AndroidPrefix(tinyxml2::XMLElement& root, bool& declared) {
    declared = false;
    for (const auto* attribute = root.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view qualified = attribute->Name();
        // The search goes by address, so a manifest with another prefix keeps it: xmlns:a with the
        // android address yields "a", what follows the six characters of "xmlns:".
        if (qualified.starts_with("xmlns:") && AndroidManifestEditor::ANDROID_NAMESPACE == attribute->Value())
            return std::string(qualified.substr(6));
    }
    if (!NamespaceOf(&root, kDefaultPrefix).empty())
        return {};  // the usual prefix stands for another namespace
    root.SetAttribute(("xmlns:" + std::string(kDefaultPrefix)).c_str(),
                      std::string(AndroidManifestEditor::ANDROID_NAMESPACE).c_str());
    // Tells AddPermission that the declaration is new and must be removed again if saving fails.
    declared = true;
    return std::string(kDefaultPrefix);
}
}  // namespace

AndroidManifestEditor::AndroidManifestEditor()
    : AndroidManifestEditor(engine::Content::Path(MANIFEST_PATH)) {}

AndroidManifestEditor::AndroidManifestEditor(std::filesystem::path manifestPath)
    : _manifestPath(std::move(manifestPath)) {
    std::error_code ignored;
    // A missing file is not logged here; AddPermission warns about it when it is called.
    if (!std::filesystem::exists(_manifestPath, ignored)) return;
    std::string error;
    _document = LoadManifest(_manifestPath, error);
    if (!_document)
        engine::Log::Error("[Lumeno] " + _manifestPath.string() + ": the manifest cannot be read: " + error);
}

// Defined here, where tinyxml2's types are complete, as deleting the owned document requires.
AndroidManifestEditor::~AndroidManifestEditor() = default;

// Returns true only when the permission was newly added and saved. False therefore covers both a
// failure and a permission that was already there; only the log tells them apart.
bool AndroidManifestEditor::AddPermission(std::string_view name) {
    if (!_document) {
        engine::Log::Warning("[Lumeno] No manifest at " + _manifestPath.string());
        return false;
    }
    const std::string permission(name);
    if (HasPermission(*_document, permission)) {
        engine::Log::Info("[Lumeno] The manifest already has the permission " + permission);
        return false;
    }
    tinyxml2::XMLElement* root = _document->RootElement();
    bool declared = false;
    const std::string prefix = AndroidPrefix(*root, declared);
    if (prefix.empty()) {
        engine::Log::Error("[Lumeno] " + _manifestPath.string() + ": the prefix '" +
                           std::string(kDefaultPrefix) +
                           "' stands for another namespace; no permission is added");
        return false;
    }
    tinyxml2::XMLElement* added = _document->NewElement(std::string(kUsesPermission).c_str());
    added->SetAttribute((prefix + ":" + std::string(kNameAttribute)).c_str(), permission.c_str());
    root->InsertEndChild(added);
    if (!Save(permission)) {
        // Without this rollback, a later call would find the permission in memory and report it as
        // present although the file lacks it.
        root->DeleteChild(added);
        if (declared) root->DeleteAttribute(("xmlns:" + prefix).c_str());
        return false;
    }
    engine::Log::Info("[Lumeno] Permission " + permission + " added to the manifest");
    return true;
}

// The document goes to a file beside the manifest, is read back and checked,
// and only then takes the manifest's place, so a failure leaves the manifest as it was.
bool AndroidManifestEditor::Save(const std::string& permission) const {
    std::filesystem::path written = _manifestPath;
    // The suffix is appended to the whole name, as in manifest.xml.tmp. Staying in the same
    // directory lets the later rename replace the manifest without copying between file systems.
    written += kTemporarySuffix;
    tinyxml2::XMLPrinter printer;
    _document->Print(&printer);
    std::string error = "it cannot be written";
    // CStrSize counts the terminating null, which must not end up in the file, hence the minus
    // one.
    bool saved = WriteTextFile(
        written, std::string_view(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)));
    if (saved) {
        // LoadManifest fills in the error itself when the copy cannot be read or parsed; the text
        // below covers a copy that parses but lacks the permission.
        const auto reloaded = LoadManifest(written, error);
        saved = reloaded && HasPermission(*reloaded, permission);
        if (reloaded && !saved) error = "the saved manifest lacks the permission";
    }
    std::error_code fileError;
    if (saved) {
        std::filesystem::rename(written, _manifestPath, fileError);
        saved = !fileError;
        if (fileError) error = fileError.message();
    }
    if (!saved) {
        // Removes the temporary file after any failed step. Reusing fileError loses nothing, since
        // the rename's message has already been copied into error.
        std::filesystem::remove(written, fileError);
        engine::Log::Error("[Lumeno] " + _manifestPath.string() + ": the manifest cannot be saved: " + error);
    }
    return saved;
}

void AndroidManifestEditor::AddAllPermissions() {
    // Each permission is added and saved on its own, so one that fails or is already present does
    // not stop the rest. On a manifest with none of them, this writes the file six times.
    for (std::string_view permission :
         {PERMISSION_INTERNET, PERMISSION_INSTALL_REFERRER, PERMISSION_AD_ID, PERMISSION_ACCESS_NETWORK_STATE,
          PERMISSION_ACCESS_WIFI_STATE, PERMISSION_ADJUST_PREINSTALL})
        AddPermission(permission);
}

}  // namespace Lumeno::Core
