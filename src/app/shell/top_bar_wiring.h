// The connections between the top bar and BaseScreen, as one table, and the routine that makes them.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>

class QObject;

struct TopBarConnection
{
    enum Kind : char
    {
        BarToScreenSlot,    // a top bar signal to the BaseScreen slot named
        BarToScreenSignal,  // a top bar signal re-emitted as the BaseScreen signal of the same signature
        BarToBarSlot,       // a top bar signal to the bar's own slot
        ScreenToBarSlot,    // a BaseScreen signal to a top bar slot
    };
    Kind kind;
    const char* signal;  // normalised signature of the sending signal
    const char* target;  // normalised signature of the receiving slot or signal
};

// Every connection the start-up makes between the two, in the order it makes them.
const TopBarConnection* topBarConnections(int& count);

// Makes every connection whose two ends exist. A request whose receiver does not exist yet (the screens and
// dialogs that later parts of the program bring) is left out rather than producing a connection that fails at
// run time; the texts of the rows left out are returned and written to the trace.
QStringList wireTopBar(QObject* upperArea, QObject* baseScreen);

// Whether a request has a receiver in BaseScreen, answered from the tables the requests are wired with: the top
// bar's table above, the screens' renamed requests, and the live game's table. The signatures come normalised.
bool topBarRequestAnswered(const QByteArray& signature);
bool screenRequestAnswered(const QByteArray& signature);
bool liveGameRequestAnswered(const QByteArray& signature);

// Makes the three the program's rule (request_receivers.h), for as long as the shell lives; the other clears it.
void installRequestReceiverRule();
void clearRequestReceiverRule();

// The members the wiring tables name whose screen or dialog the program does not have yet (not_built_yet.cpp):
// one explicit list, normalised, that each screen or dialog shortens when it lands.
const QList<QByteArray>& notBuiltYet();
bool isNotBuiltYet(const QByteArray& signature);

// The faults of the wiring tables: a row whose sending signal does not exist, a row whose receiving member neither
// exists nor is on the not-built-yet list, and a line of that list whose member exists by now. Each fault is a text
// naming the row; none when the wiring is sound. The first takes the top bar's rows to check (the test hands it
// rows of its own), the second checks the screens' common rows and renamed requests, the third the lines of a
// not-built-yet list given (a line whose member exists is a fault), the last everything.
QStringList topBarWiringFaults(const TopBarConnection* rows, int count);
QStringList screenWiringFaults();
QStringList notBuiltYetFaults(const QList<QByteArray>& list);
QStringList wiringFaults();
