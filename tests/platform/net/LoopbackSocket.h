// A TCP socket bound to a free port on 127.0.0.1 and closed with the object.
// Bound but not listened on, it is a port that refuses connections and that
// nothing else can take meanwhile.
#pragma once

namespace engine::testing {

class LoopbackSocket {
public:
    LoopbackSocket();
    ~LoopbackSocket();
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    int Descriptor() const { return _descriptor; }
    int Port() const { return _port; }  // 0 when binding failed

private:
    int _descriptor;
    int _port = 0;
};

}  // namespace engine::testing
