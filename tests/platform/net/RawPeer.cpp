/*
 * Accepts a single connection on its own thread, stores the request head under a mutex and sends a
 * fixed answer.
 */
#include "tests/platform/net/RawPeer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

namespace engine::testing {

RawPeer::RawPeer() {
    if (listen(_socket.Descriptor(), 1) == 0) _thread = std::thread([this] { Serve(); });
}

RawPeer::~RawPeer() {
    shutdown(_socket.Descriptor(), SHUT_RDWR);  // wakes a thread still waiting in accept
    if (_thread.joinable()) _thread.join();
}

std::string RawPeer::Head() const {
    std::lock_guard lock(_mutex);
    return _head;
}

void RawPeer::Serve() {
    const int connection = accept(_socket.Descriptor(), nullptr, nullptr);
    if (connection < 0) return;
    std::string received;
    char buffer[4096];
    std::size_t end = std::string::npos;
    while (end == std::string::npos) {
        const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) break;
        received.append(buffer, static_cast<std::size_t>(count));
        // Searches everything received so far, since the blank line can be split between two
        // reads.
        end = received.find("\r\n\r\n");
    }
    {
        // Stored before the answer is sent, so a client that has its answer can already read the
        // head.
        std::lock_guard lock(_mutex);
        // For "A: b\r\n\r\n" end is 4, and keeping 6 characters retains the header's own CRLF.
        _head = end == std::string::npos ? received : received.substr(0, end + 2);
    }
    constexpr std::string_view kAnswer =
        "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    close(connection);
}

}  // namespace engine::testing
