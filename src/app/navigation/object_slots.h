// Whether an object declares a slot: the screens and the shell connect a request only where its receiver exists.
#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

#include <initializer_list>
#include <vector>

// True when `object` has the slot of `signature` (normalised first); false for a null object.
inline bool hasSlot(const QObject* object, const char* signature)
{
    return object && object->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// The requests of `wanted` whose receivers `base` declares, in their order: the shell connects a screen's requests
// only to openers that exist.
inline std::vector<const char*> presentRequests(const QObject* base, std::initializer_list<const char*> wanted)
{
    std::vector<const char*> present;
    for (const char* signal : wanted)
        if (hasSlot(base, signal))
            present.push_back(signal);
    return present;
}
