// TeamHistoryPage: the frame every page of a club's history shares (the club shown and its links).
#pragma once

#include "ui/screens/history/history_page.h"

class CTeam;
struct ScreenHistoryEntry;

// The club the history pages show: the selected club (null when none).
CTeam* teamHistorySelectedTeam();
// The history pages treat the selected club as a national team (entered from the national teams menu).
bool teamHistoryNationalMode();

class TeamHistoryPage : public HistoryPage
{
    Q_OBJECT

public:
    TeamHistoryPage(QWidget* parent, int screenId);
    ~TeamHistoryPage() override;

    CTeam* team() const { return m_team; }

signals:

public slots:
    // A link of the page's cells: a season ("Season#year", a national team's "SeasonNT#year##tournament"), a
    // league or tournament ("League#id", "NatTournament#id"); anything else goes on as a link of the program.
    void openLinkSlot(const QString& text) override;

protected:
    // Takes the selected club; every refill begins with it.
    void takeSelectedTeam();

    CTeam* m_team = nullptr;
};

// Reads a club id of a history slot: the club at that place of the club list, null when none.
CTeam* teamHistoryTeamOf(const ScreenHistoryEntry& entry, int index);
