// The bytes a writer puts into a QDataStream with the library's default settings (the record files' settings).
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

namespace rkv_test {

// Bytes written by `write` into a fresh stream.
template <typename Writer>
QByteArray streamBytes(Writer write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

}  // namespace rkv_test
