// PlayoffStandartLabel: one box of a knockout bracket, a series of two teams or the outcome of other rounds.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QLabel>
#include <cstdint>

class CTournament;

class PlayoffStandartLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayoffStandartLabel(QWidget* parent = nullptr);

    // Fills the box with the series that starts at offset in the round's list (four integers a series: first
    // team id, its wins, second team id, its wins) of the tournament's round; season 0 shows the current
    // abbreviations. unused is not read; shiftScore moves the score line lower; qualifier and relegation turn the
    // box into the qualifier or the relegation box.
    void SetSeries(QList<int> series, int offset, CTournament* tournament, int round, uint16_t season, bool unused,
                   bool shiftScore, bool qualifier, bool relegation);

signals:
    void openLabelLink(const QString& link);

private:
    QLabel* child(const char* name) const;
};
