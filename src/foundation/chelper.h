// CHelper: the program-wide helper object shared by the screens.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <cstdint>

class CHelper : public QObject
{
    Q_OBJECT

public:
    explicit CHelper(QObject* parent = nullptr);
    ~CHelper() override;

    // Two counts joined by a hyphen ("4-2"): series results and win-loss records.
    static QString GetPairText(uint16_t first, uint16_t second);
    // The value of a rating column when it lies in 0 to 21; anything else, negatives included, gives 21.
    static int16_t ClampRating(int16_t value);
};
