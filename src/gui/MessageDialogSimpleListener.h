#pragma once

// Told once a message dialog has closed; result 1 after OK, -1 otherwise.
class MessageDialogSimpleListener {
public:
    virtual ~MessageDialogSimpleListener() = default;
    virtual void onDialogClosed(int dialogId, int result) = 0;
};
