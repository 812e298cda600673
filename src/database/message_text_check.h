// The check a load makes of the letters' text files: the notice naming the letters whose text is missing or empty.
#pragma once

#include "database/database.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Message;

// The notice for the letters whose text is missing or empty; `textSize(id)` is the size of letter id's text file
// (-1: none).
template <class TextSize>
inline QString messageTextProblem(const QList<Message*>& messages, TextSize textSize)
{
    const MessageRecordHooks& h = g_MessageRecordHooks;
    // Every letter kept in the game has its text file from the save that stored it (a text that could not be
    // written fails that save); a letter deleted or still marked as changed has none to look for.
    QStringList names;
    for (int i = 0; i < messages.size(); ++i) {
        const Message* message = messages.at(i);
        if (!message || (h.isDeleted && h.isDeleted(*message)) || (h.textChanged && h.textChanged(*message)))
            continue;
        if (textSize(i + 1) <= 0)
            names.append(QStringLiteral("messages/message%1.txt").arg(i + 1));
    }
    if (names.isEmpty())
        return QString();
    constexpr int kNamed = 5;
    QString list = QStringList(names.mid(0, kNamed)).join(QStringLiteral(", "));
    if (names.size() > kNamed)
        list = DATABASE::tr("%1 and %2 more").arg(list).arg(names.size() - kNamed);
    return names.size() == 1
               ? DATABASE::tr("The text of a letter of this game is missing or damaged (%1): the letter is shown empty.")
                     .arg(list)
               : DATABASE::tr("The texts of %1 letters of this game are missing or damaged (%2): those letters are "
                              "shown empty.")
                     .arg(names.size())
                     .arg(list);
}

