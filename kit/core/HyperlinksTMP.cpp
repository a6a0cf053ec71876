/*
 * Opens a web address for a clicked link. OnPointerClick asks the text for the link under the
 * point, and LinkAddress escapes that id behind the fixed prefix.
 */
#include "kit/core/HyperlinksTMP.h"

#include <cstdio>

#include "platform/device/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

void HyperlinksTMP::DeclareFields(engine::Fields<HyperlinksTMP>& f) {
    f("textMessage", &HyperlinksTMP::textMessage);
}

namespace {

// The characters an address carries as they stand; every other byte is escaped.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string HyperlinksTMP::LinkAddress(std::string_view linkId) {
    std::string address(LINK_PREFIX);
    // As unsigned char, a byte above 127 stays positive; a negative value would print as eight
    // hexadecimal digits.
    for (unsigned char c : linkId) {
        if (IsUnreserved(c)) {
            address += static_cast<char>(c);
        } else {
            // Room for three characters and the terminator: a slash becomes %2F.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

void HyperlinksTMP::OnPointerClick(engine::Vec2 screenPoint) {
    engine::Text* text = textMessage.Get();
    if (!text) return;
    const auto linkId = text->FindLinkAt(screenPoint);
    // An empty id would open the bare prefix, so it is ignored like a click beside the links.
    if (!linkId || linkId->empty()) return;
    engine::Log::Info("Link clicked: " + *linkId);
    engine::Application::OpenURL(LinkAddress(*linkId));
}

REGISTER_COMPONENT(HyperlinksTMP);

}  // namespace Lumeno::Core
