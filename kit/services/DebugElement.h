// One panel of the debug overlay: the module it serves and its template.
#pragma once

#include <string>

#include "platform/engine/Fields.h"

namespace Lumeno::Debug {

struct DebugElement {
    std::string moduleName;
    engine::Prefab debugPanel;

    static void DeclareFields(engine::Fields<DebugElement>& f) {
        f("moduleName", &DebugElement::moduleName);
        f("debugPanel", &DebugElement::debugPanel);
    }
};

}  // namespace Lumeno::Debug
