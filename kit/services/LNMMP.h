// The static entry of attribution: its hub is the attribution manager's.
#pragma once

#include "kit/services/MMPCallbacks.h"

namespace Lumeno::MMP {

class LNMMP {
public:
    static MMPCallbacks& Callbacks();
};

}  // namespace Lumeno::MMP
