// The addresses the kit sends to: HTTPS, or plain HTTP only to this machine (for tests).
#pragma once

#include <string_view>

namespace Lumeno {

inline bool IsSecureOrLoopback(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://127.0.0.1:") ||
           address.starts_with("http://localhost:");
}

}  // namespace Lumeno
