// The texts of the players' transactions, kept once each however many transactions carry them.
#pragma once

#include "foundation/shared_values.h"

#include <QtCore/QString>
#include <memory>

// The text to keep for a transaction: equal texts share one string, as a long career holds a few texts
// hundreds of thousands of times.
QString sharedTransactionText(const QString& text);

// While it lives, sharedTransactionText finds the texts this thread was given through a memo of the thread's own,
// without the guard of the set the threads reading records beside it share.
class TransactionTextsNearby
{
public:
    TransactionTextsNearby();
    ~TransactionTextsNearby();
    TransactionTextsNearby(const TransactionTextsNearby&) = delete;
    TransactionTextsNearby& operator=(const TransactionTextsNearby&) = delete;

private:
    std::unique_ptr<SharedValuesNearby<QString>> m_nearby;  // null inside another one of this thread
};
