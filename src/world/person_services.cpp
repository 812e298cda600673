// The person code's hooks into the open game and the face system, with the defaults of no open game.
#include "world/person_services.h"

#include <QtCore/QCoreApplication>

#include <limits>

// Answers the person code's questions about the open game and the face system through two global
// tables of function pointers. A reader tests its pointer before calling it and otherwise gives a
// fixed answer, so it works before hooks are installed. The text functions use neither table and
// turn a list number into a translated word.
PersonWorldServices g_PersonWorldServices;
FaceSystemServices g_FaceSystemServices;

QDate worldCurrentDate()
{
    return g_PersonWorldServices.currentDate ? g_PersonWorldServices.currentDate() : QDate(2017, 8, 15);
}

int worldCurrentYear()
{
    // Per thread, so a reader on another thread never sees one date's day with another's year.
    thread_local qint64 day = std::numeric_limits<qint64>::min();
    // A null date has the starting minimum as its Julian day, so it matches at once and gives this
    // 0, as its own year() would.
    thread_local int year = 0;
    // The hook is asked on each call; only the conversion to a year is saved while the day stays
    // the same.
    const QDate today = worldCurrentDate();
    const qint64 julian = today.toJulianDay();
    if (julian != day) {
        year = today.year();
        day = julian;
    }
    return year;
}

uint16_t worldGameMode()
{
    return g_PersonWorldServices.gameMode ? g_PersonWorldServices.gameMode() : 0;
}

bool isGameOpen()
{
    return g_PersonWorldServices.gameOpen && g_PersonWorldServices.gameOpen();
}

bool simulationExists()
{
    return g_PersonWorldServices.simulationExists && g_PersonWorldServices.simulationExists();
}

uint16_t gameNoBeardPercent()
{
    return g_PersonWorldServices.noBeardPercent ? g_PersonWorldServices.noBeardPercent() : 95;
}

bool gameAllowsBeards()
{
    return g_PersonWorldServices.allowBeards ? g_PersonWorldServices.allowBeards() : true;
}

bool is_facegen_available()
{
    return g_FaceSystemServices.isAvailable && g_FaceSystemServices.isAvailable();
}

bool faceSystemExists()
{
    // Tests only that the hook is installed, without calling it, so this can be true while
    // is_facegen_available is false.
    return g_FaceSystemServices.isAvailable != nullptr;
}

QString getFacialTypeText(int type)
{
    switch (type) {
    // The context and the English text together find the translation, so changing either here
    // loses it.
    case 0: return QCoreApplication::translate("QObject", "Not set");
    case 1: return QCoreApplication::translate("QObject", "African");
    case 2: return QCoreApplication::translate("QObject", "Asian");
    case 3: return QCoreApplication::translate("QObject", "East Indian");
    case 4: return QCoreApplication::translate("QObject", "Caucasian");
    case 5: return QCoreApplication::translate("QObject", "Hispanic");
    default: return QString();
    }
}

QString getHairColorText(int colour)
{
    switch (colour) {
    case 0: return QCoreApplication::translate("QObject", "Not set");
    case 1: return QCoreApplication::translate("QObject", "Black");
    case 2: return QCoreApplication::translate("QObject", "Brown");
    case 3: return QCoreApplication::translate("QObject", "Red");
    case 4: return QCoreApplication::translate("QObject", "Blond");
    case 5: return QCoreApplication::translate("QObject", "Gray");
    default: return QString();
    }
}

QString getEyeColorText(int colour)
{
    switch (colour) {
    // Here 0 is already a colour, while in the two lists above it means not set.
    case 0: return QCoreApplication::translate("QObject", "Brown");
    case 1: return QCoreApplication::translate("QObject", "Grey");
    case 2: return QCoreApplication::translate("QObject", "Blue");
    case 3: return QCoreApplication::translate("QObject", "Green");
    default: return QString();
    }
}
