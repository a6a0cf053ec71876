// What the root asks of its no-internet pop-up. The pop-up lives with the
// kit's services, which build on the core, so the root knows it only by this.
#pragma once

namespace Lumeno::Core {

class ILNInternetConnection {
public:
    virtual ~ILNInternetConnection() = default;
    // The result of the latest connection check.
    virtual bool IsConnectedToInternet() const = 0;
};

}  // namespace Lumeno::Core
