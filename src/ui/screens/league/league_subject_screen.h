// LeagueSubjectScreen: the base of a screen shown for one league, whose history keeps that league alone.
#pragma once

#include "app/shell/screen_base.h"

#include <cstdint>

struct ScreenHistoryEntry;

class LeagueSubjectScreen : public ScreenBase
{
    Q_OBJECT

public:
    int league() const { return m_league; }

    // Stores the league under the screen's id; Back and Next show the screen for it again.
    void saveHistoryState() override;

protected:
    // For the window's league.
    LeagueSubjectScreen(QWidget* parent, int screenId);
    // For the league a history entry kept (the window's league when the entry has none).
    LeagueSubjectScreen(const ScreenHistoryEntry& entry, QWidget* parent, int screenId);

    uint16_t m_league = 0;
};
