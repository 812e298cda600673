// TacticSettingsBox: the tactic captions of the user's side with the unit it has on the ice.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <array>

class CPlayer;
class QLabel;

class TacticSettingsBox : public Module
{
    Q_OBJECT

public:
    // The value rows: the line first, then the nine tactic settings.
    enum Row { ROW_LINE = 0, ROW_SHOOT_PASS, ROW_PHYSICAL, ROW_ZONE_ENTRY, ROW_CHECKING, ROW_RISK, ROW_TEMPO,
               ROW_SHOT_TARGET, ROW_PULL_ONE, ROW_PULL_TWO, ROW_COUNT };

    // Self-building panel; no screen places one.
    explicit TacticSettingsBox(QWidget* parent);

    QLabel* value(int row) const { return row >= 0 && row < ROW_COUNT ? m_values[size_t(row)] : nullptr; }

public slots:
    // p is not read: the panel shows the unit on the ice whichever player asks.
    void updateBox(CPlayer* p = nullptr);
    void createBox();

private:
    std::array<QLabel*, ROW_COUNT> m_values = {};
};
