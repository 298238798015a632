#pragma once

// Told once a question dialog has closed; answer 1 yes, 0 no.
class MessageQuestionDialogListener {
public:
    virtual ~MessageQuestionDialogListener() = default;
    virtual void onQuestionAnswered(int dialogId, int answer) = 0;
};
