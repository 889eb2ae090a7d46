#pragma once
// The end of a message box: exactly one of these runs once the box is gone.
class CloseCallBack {
public:
    virtual ~CloseCallBack() = default;
    // Closed without accepting.
    virtual void callBack() {}
    // Accepted.
    virtual void acceptCallBack() {}
};
