#pragma once
// What a socket client tells its owner; every call is made on the main thread.
class CPacket;

class ClientListener {
public:
    virtual void onFinishConnect(bool success) = 0;
    virtual void onDisconnected() = 0;
    // The client destroys the packet when the call returns: copy what you keep.
    virtual void onReceived(CPacket* packet) = 0;
    virtual ~ClientListener() = default;
};
