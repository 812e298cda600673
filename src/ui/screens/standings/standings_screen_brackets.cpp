// StandingsScreen: the bracket board, the tournament pages and the message of a tournament still to come.
#include "ui/screens/standings/standings_screen.h"

#include "app/navigation/app_globals.h"
#include "app/standings/bracket_slots.h"
#include "app/standings/group_tables.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace {

// Finds the tournament behind the current page mode and shows it as group tables and brackets, or
// as a message while the selected one is still to come. The bracket board is built once; after
// that a page fills the table first, measures its rows and passes that height to the layout, which
// gives back the rectangles for table, background and boxes. Applying a layout relies on the page
// start having emptied the table and hidden the old brackets.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

}  // namespace

void StandingsScreen::buildBrackets()
{
    m_brackets.build(m_content, QRect(5, 5, width() - 5, height() - 10), this,
                     [this](const QString& link) { emit openLabelLink(link); });
}

CTournament* StandingsScreen::tournamentOfMode() const
{
    // Tested before the league, so the selected tournament's page works even when no league is
    // set.
    if (m_mode == kStandingsSelectedTournament)
        return CTournament::get(g_CurrentTournamentIndex);
    if (!m_league)
        return nullptr;
    // Two modes share the playoff tournament; the page functions get the mode as well and can tell
    // them apart. A league table mode ends in the default and yields null.
    switch (m_mode) {
    case kStandingsPlayoffs:
    case kStandingsPrePlayoffs: return m_league->GetPlayoffTournament();
    case kStandingsRelegation: return m_league->GetRelegationTournament();
    case kStandingsTournament: return m_league->GetClubTournament();
    case kStandingsRelegationUp: return m_league->GetPromotionTournament();
    case kStandingsPreRelegation: return m_league->GetPreRelegationTournament();
    default: return nullptr;
    }
}

void StandingsScreen::showNotStartedMessage(const CTournament& tournament)
{
    m_tableBackground->hide();
    m_brackets.container(BracketContainer::Group)->hide();
    m_brackets.container(BracketContainer::Standard)->hide();
    // The panel takes the screen's place: the empty scroll area stays out of sight behind it.
    m_scrollArea->hide();
    // The message is a child of the screen, not of the scrolled content, so it stays visible with
    // the scroll area hidden. startPage reverses both for the next page.
    m_message->setGeometry(0, 0, width() - 10, height() - 10);
    m_message->setText(tr("The %1 starts on %2")
                           .arg(tournament.GetNameWithoutYear().trimmed(), dateText(tournament.GetStartDate(), true)));
    m_message->show();
}

void StandingsScreen::showTournamentPage()
{
    CTournament* tournament = tournamentOfMode();
    if (!tournament)
        return;  // the page stays empty
    // The comparison is strict: a tournament that starts today already gets its page, one that
    // starts tomorrow gets the message. Without a valid world date the check is skipped.
    if (m_mode == kStandingsSelectedTournament && today().isValid() && tournament->GetStartDate() > today()) {
        showNotStartedMessage(*tournament);
        return;
    }
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const QVector<StandingsBlock> blocks = tournamentGroupBlocks(tournament, m_mode, m_league, manager);
    int h = 0;
    if (!blocks.isEmpty()) {
        // The first block's header count sets the columns for all blocks. It must come before the
        // rows, because appendHeaderRow makes no more labels than the table has columns.
        setTableColumns(blocks.first().headers.size());
        appendBlocks(blocks);
        m_table->show();
        h = rowsHeight();
    }
    // h is the height the group tables take up, 0 when the tournament has none.
    BracketPage page = tournamentBracketPage(tournament, m_mode, width(), height(), h);
    // A page taller than the area is laid out again beside the scroll bar it brings.
    if (pageWidth(page.contentHeight) != width())
        page = tournamentBracketPage(tournament, m_mode, pageWidth(page.contentHeight), height(), h);
    applyBracketPage(page, *tournament);
}

void StandingsScreen::applyBracketPage(const BracketPage& page, CTournament& tournament)
{
    const bool nothing = !page.showBackground && !page.showStandard && !page.showTwoConference && !page.showGroup &&
                         page.contentHeight == 0;
    if (nothing)
        return;  // the empty table panel of the page's start
    const int W = pageWidth(page.contentHeight);
    m_tableBackground->setVisible(page.showBackground);
    // An empty rectangle means no change: the background then keeps the size startPage gave it.
    if (!page.background.isEmpty())
        m_tableBackground->setGeometry(page.background);
    if (!page.table.isEmpty())
        m_table->setGeometry(page.table);
    // The content is at least 10 pixels high: a bracket page with contentHeight 0 gets 10.
    m_content->setGeometry(0, 0, W - 10, qMax(page.contentHeight, 10));
    m_brackets.apply(page, tournament, m_league);
}
