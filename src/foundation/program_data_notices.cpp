// The start-up's notices about damaged program data.
#include "foundation/program_data_notices.h"

namespace {
QStringList& notices()
{
    static QStringList list;
    return list;
}
}  // namespace

void addProgramDataNotice(const QString& text)
{
    if (!text.isEmpty() && !notices().contains(text))
        notices().append(text);
}

QStringList takeProgramDataNotices()
{
    QStringList taken;
    taken.swap(notices());
    return taken;
}
