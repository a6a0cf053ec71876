// What the module framework asks of the kit's services: each module's remote
// on/off switch, the game's own remote defaults, and a sink for the start and
// completion events. The services provide it when the program starts, so the
// framework names none of them.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Lumeno::Core {

using EventFieldValue = std::variant<std::string, bool, int, float, double>;
// Custom fields of a design event, in the order they were given.
using EventFields = std::vector<std::pair<std::string, EventFieldValue>>;

class ILNModuleServices {
public:
    virtual ~ILNModuleServices() = default;

    virtual void AddDefaultValue(std::string_view key, int value) = 0;
    virtual bool GetBooleanValue(std::string_view key) = 0;
    // The defaults authored for the game, added when the root starts.
    virtual void InitializeDefaultValues() = 0;
    // One event whose id is made of the parts.
    virtual void NewDesignEvent(std::initializer_list<std::string_view> idParts, EventFields fields,
                                float value) = 0;
};

// The services in use. Without any (none provided yet, or null provided)
// every switch reads on and no event is sent, with one error log.
ILNModuleServices& ModuleServices();
// Gives back the services it replaces.
std::unique_ptr<ILNModuleServices> ProvideModuleServices(std::unique_ptr<ILNModuleServices> services);

}  // namespace Lumeno::Core
