// Whether an object declares a slot: the screens and the shell connect a request only where its receiver exists.
#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

// True when `object` has the slot of `signature` (normalised first); false for a null object.
inline bool hasSlot(const QObject* object, const char* signature)
{
    return object && object->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}
