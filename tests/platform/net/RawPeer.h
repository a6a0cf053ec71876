// A peer on 127.0.0.1 that keeps the head of the one request it gets as raw
// text and answers 204, for what a parsing server would smooth over.
#pragma once

#include <mutex>
#include <string>
#include <thread>

#include "tests/platform/net/LoopbackSocket.h"

namespace engine::testing {

class RawPeer {
public:
    RawPeer();
    ~RawPeer();

    int Port() const { return _socket.Port(); }
    // Request line and header lines, each with its CRLF, without the blank line
    // that ends them; empty until a request came.
    std::string Head() const;

private:
    void Serve();

    LoopbackSocket _socket;
    mutable std::mutex _mutex;
    std::string _head;
    std::thread _thread;
};

}  // namespace engine::testing
