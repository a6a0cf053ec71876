// Opens the link of its text that a click or tap lands on, in the system's
// browser, at a fixed address of the publisher's site.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

namespace Lumeno::Core {

class HyperlinksTMP final : public engine::Component, public engine::PointerHandler {
public:
    // Scheme, host and a trailing slash: a link id can only add a path below it.
    static constexpr std::string_view LINK_PREFIX = "https://lumeno.games/";

    static void DeclareFields(engine::Fields<HyperlinksTMP>& f);
    // The address a link id opens: the id percent-encoded after the prefix.
    static std::string LinkAddress(std::string_view linkId);

    void OnPointerClick(engine::Vec2 screenPoint) override;

private:
    engine::Handle<engine::Text> textMessage;
};

}  // namespace Lumeno::Core
