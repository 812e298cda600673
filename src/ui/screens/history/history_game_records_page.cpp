// HistoryGameRecordsPage: the single-game records of a league or tournament (and of its rookies) or of a club.
#include "ui/screens/history/history_page_kinds.h"

#include "app/history/league_history_records.h"
#include "app/history/team_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "foundation/globals.h"
#include "ui/screens/history/team_history_screens.h"

HistoryGameRecordsPage::HistoryGameRecordsPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope,
                                               ScreenId screenId)
    : HistoryPage(parent, screenId, scope), m_rookie(screenId == ScreenId::LeagueHistoryGameRecordsRookie)
{
    const int own = entry ? restoreSubject(*entry) : 0;
    // The club's variant on view is part of the history, so that back and next bring it again.
    if (entry && clubScope()) {
        m_rookie = historyInt(*entry, own, 0) == 1;
        m_playoffs = historyInt(*entry, own + 1, 0) == 1;
    }
    build();
}

void HistoryGameRecordsPage::saveHistoryState()
{
    // The league's variant is its screen.
    if (clubScope())
        pushPageHistory({m_rookie ? 1 : 0, m_playoffs ? 1 : 0});
    else
        pushPageHistory();
}

void HistoryGameRecordsPage::setVariant(bool rookie, bool playoffs)
{
    m_rookie = rookie;
    m_playoffs = playoffs;
}

void HistoryGameRecordsPage::build()
{
    // The league's boxes name the holder, figure, club and date; the club's the holder with his figure, the club
    // he played for and the date, their names straight links of the program.
    buildRecordGrid(kTeamHistoryGameRecordKinds, clubScope() ? 3 : 4, !clubScope());
}

void HistoryGameRecordsPage::updateScreen()
{
    takeSubject();
    if (clubScope()) {
        if (!m_team)
            return;
        const QVector<TeamHistoryGameRecordRow> rows =
            teamHistoryGameRecords(m_team, m_rookie, m_playoffs, nationalView());
        for (int k = 0; k < rows.size() && k < m_recordBoxes.size(); ++k) {
            const TeamHistoryGameRecordRow& row = rows.at(k);
            m_recordBoxes[k]->setTitle(row.title);
            m_recordBoxes[k]->setRow(0, row.name, row.value);
            m_recordBoxes[k]->setRow(1, row.club.toHtmlEscaped(), QString());
            m_recordBoxes[k]->setRow(2, row.date, QString());
        }
        return;
    }
    // The rookies' records are a league's, also in the national-teams view.
    CLeague* league = m_league;
    if (m_rookie && !league)
        league = leagueHistoryLeagueAt(subjectLeague());
    const QVector<LeagueGameRecordBox> boxes =
        leagueGameRecordBoxes(league, m_rookie ? nullptr : m_tournament, m_rookie);
    for (int k = 0; k < boxes.size() && k < m_recordBoxes.size(); ++k) {
        const LeagueGameRecordBox& box = boxes.at(k);
        m_recordBoxes[k]->setTitle(box.title);
        m_recordBoxes[k]->setRow(0, box.holder, QString());
        m_recordBoxes[k]->setRow(1, box.value, QString());
        m_recordBoxes[k]->setRow(2, box.team, QString());
        m_recordBoxes[k]->setRow(3, box.date, QString());
    }
}
