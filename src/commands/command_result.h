// What a user's command answers: done, or refused with the reason the window may show. The answer is never
// dropped: the caller shows a refusal, or says why there can be none.
#pragma once

#include <QtCore/QString>

struct [[nodiscard]] CommandResult
{
    bool ok = true;
    QString reason;  // why it was refused; empty when done
    int code = 0;    // the refusal's code where the caller answers it with a dialog of its own (roster moves)

    static CommandResult done() { return CommandResult(); }
    static CommandResult refused(const QString& why, int refusalCode = 0)
    {
        CommandResult r;
        r.ok = false;
        r.reason = why;
        r.code = refusalCode;
        return r;
    }
    explicit operator bool() const { return ok; }
};
