// The drags the program's widgets start: a text payload (a position, a slot's player, a list row's id).
#pragma once

#include <QtCore/QString>

class QDrag;
class QObject;

// A drag from the source whose payload is the text alone.
QDrag* makeTextDrag(QObject* source, const QString& text);
