// LeagueHistoryPage: the frame of a league's (or a national-team tournament's) history pages.
#pragma once

#include "ui/screens/history/history_page.h"

// Every page of the family: the subject is worked out afresh at every refill from the program-wide selection
// (`takeSubject`), which also tells the top bar; a league or tournament kept in a history entry never overrides
// it. The history state of every page begins with the league id and the tournament index (-1 when none), then the
// page's own values, in a fixed order.
class LeagueHistoryPage : public HistoryPage
{
    Q_OBJECT

public:
    LeagueHistoryPage(QWidget* parent, ScreenId screenId);
    // A page of one season: on `year` (the running season when negative), or on the subject and the season of a
    // history entry, the page's own values following them.
    LeagueHistoryPage(QWidget* parent, ScreenId screenId, int year);
    LeagueHistoryPage(QWidget* parent, ScreenId screenId, const ScreenHistoryEntry& entry);
    ~LeagueHistoryPage() override;

protected:
    // The season `year` of the club or national team just selected; a national team's of the tournament this page
    // is shown for, whatever is selected by the time it opens.
    ScreenRequest teamSeasonRequest(int year) const;

public slots:
    // The family's own links only (`openSubjectLink`): a person's link in these pages opens nothing.
    void openLinkSlot(const QString& text) override;
};

// A link in the style of the family: target, id, the visible text (retired persons in their own colour).
QString leagueHistoryLink(const QString& target, int id, const QString& text, bool retired = false);
