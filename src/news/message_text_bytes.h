// The bytes of a letter's text file, for the save's writers of those files.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The title on one line (a line break in it written as a space, or it would come back as body), then the body, in
// UTF-8. It reads only the two texts, so a thread of the save may make the bytes from copies of them.
QByteArray messageTextBytes(const QString& title, const QString& body);
