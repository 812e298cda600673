// The program-wide null message sink.
#include "foundation/user_messages.h"

UserMessages& nullUserMessages()
{
    static NullUserMessages messages;
    return messages;
}
