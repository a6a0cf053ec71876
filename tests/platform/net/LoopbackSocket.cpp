/*
 * Takes a loopback port in the constructor and gives it up when the destructor closes the
 * descriptor.
 */
#include "tests/platform/net/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::testing {

LoopbackSocket::LoopbackSocket() : _descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The zeroed sin_port lets the system choose; getsockname then writes the chosen port into
    // address.
    if (bind(_descriptor, generic, length) == 0 && getsockname(_descriptor, generic, &length) == 0) {
        _port = ntohs(address.sin_port);
    }
}

LoopbackSocket::~LoopbackSocket() {
    close(_descriptor);
}

}  // namespace engine::testing
