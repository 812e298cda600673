// The one list of the screens and dialogs that the wiring tables name but the program does not have yet.
#include "app/shell/top_bar_wiring.h"

#include <QtCore/QMetaObject>

namespace {

// The receiving members of the rows of the top bar's table, the screens' common rows and their renamed requests
// whose screen or dialog is not built yet. A screen or dialog that lands takes its line out: the wiring test fails
// for a row whose member neither exists nor stands here (a misspelt name), and for a line here whose member exists.
const char* const kNotBuiltYet[] = {
    "openCreateTeamFileDialog()",
};

}  // namespace

const QList<QByteArray>& notBuiltYet()
{
    static const QList<QByteArray> list = [] {
        QList<QByteArray> members;
        for (const char* member : kNotBuiltYet)
            members.append(QMetaObject::normalizedSignature(member));
        return members;
    }();
    return list;
}

bool isNotBuiltYet(const QByteArray& signature)
{
    return notBuiltYet().contains(QMetaObject::normalizedSignature(signature.constData()));
}
