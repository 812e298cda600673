// The texts of the players' transactions, kept once each however many transactions carry them.
#pragma once

#include <QtCore/QString>

// The text to keep for a transaction: equal texts share one string, as a long career holds a few texts
// hundreds of thousands of times.
QString sharedTransactionText(const QString& text);
