// The player tables' translation context and the three alignments their columns take, shared by the views' cells.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/qnamespace.h>

namespace PlayerTableText {

// Every label and text of the player tables is translated in one context, whichever view builds it.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerTable", text);
}

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

}  // namespace PlayerTableText
