// LeagueSheetScreen: what the league's info and settings sheets share: the league on view and the screen's place.
#pragma once

#include "app/shell/screen_base.h"

#include <cstdint>

struct ScreenHistoryEntry;

// A sheet of one league: it opens on the selected league, or on the league the history kept, keeps that league in
// the history, and fills the content area below the top bar before it lays out its boxes.
class LeagueSheetScreen : public ScreenBase
{
    Q_OBJECT

public:
    LeagueSheetScreen(QWidget* parent, ScreenId screenId);
    LeagueSheetScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId);

    void saveHistoryState() override;
    int league() const { return m_league; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    virtual void placeBoxes() = 0;

    uint16_t m_league = 0;
};
