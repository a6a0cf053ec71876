// The analytics panel of the debug overlay: one button per kind of event.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace Lumeno::Debug {

class LNDebugAnalyticsExample final : public engine::Component {
public:
    static constexpr std::string_view LEVEL = "DebugLevel";
    static constexpr std::string_view SUB_LEVEL = "DebugSubLevel";
    static constexpr std::string_view DESIGN_EVENT = "DebugDesign";
    static constexpr std::string_view DESIGN_DICTIONARY_EVENT = "DebugDesignDictionary";

    void ProgressionStart();
    void ProgressionComplete();
    void ProgressionFail();
    void ProgressionDesign();
    void ProgressionDesignDictionary();
};

}  // namespace Lumeno::Debug
