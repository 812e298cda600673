// LeagueHistoryPage: the frame of a league's (or a national-team tournament's) history pages.
#pragma once

#include "ui/screens/history/history_page.h"


class CLeague;
class CTeam;
class CTournament;
struct ScreenHistoryEntry;

// Every page of the family: the subject is worked out afresh at every refill from the program-wide selection
// (`takeSubject`), which also tells the top bar; a league or tournament kept in a history entry never overrides
// it. The history state of every page begins with the league id and the tournament index (-1 when none), then the
// page's own values, in a fixed order.
class LeagueHistoryPage : public HistoryPage
{
    Q_OBJECT

public:
    LeagueHistoryPage(QWidget* parent, int screenId);
    ~LeagueHistoryPage() override;

    CLeague* league() const { return m_league; }
    CTournament* tournament() const { return m_tournament; }

signals:
    void updateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                             bool hnn, int year, int tournament_id);

public slots:
    // Year links ("Season#y", "NTSeason#y") open the season page; club links ("Team#id", "team#id",
    // "nationalteam#id") select the club and open its history (`openTeam`). Anything else does nothing.
    void openLinkSlot(const QString& text) override;

protected:
    // Works out the league or tournament on view, tells the top bar (with `year`, -1 for none) and resets the
    // table orders.
    void takeSubject(int year = -1);
    // The history values every page starts with, and reading them back.
    QList<QVariant> subjectHistory() const;
    void restoreSubject(const ScreenHistoryEntry& entry);
    // A club link: selects the club (or national team) and opens its history; pages with a year open its season.
    virtual void openTeam(CTeam* team);

    CLeague* m_league = nullptr;
    CTournament* m_tournament = nullptr;
};

// The national-teams view shows a tournament, else a league is on view.
bool leagueHistoryTournamentView();
// A link in the style of the family: target, id, the visible text (retired persons in their own colour).
QString leagueHistoryLink(const QString& target, int id, const QString& text, bool retired = false);
