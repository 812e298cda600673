// Collecting the season's award winners of a league and the figure line under each.
#include "app/dialogs/season_awards_cards.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

// Turns a league's award history into display cards: seasonAwardCards walks the winner rows,
// resolves each winner to a player, has awardStatLine sum and word his figures, and places the
// card by its index. The sums are made in totals that belong to the player object, so building the
// page changes those totals, and a figure has to be read before the same player is summed again.
// The layout functions hold no state; the content height follows from the frame of the last card.
QString tr(const char* text)
{
    return QCoreApplication::translate("LeagueAwardsLabel", text);
}

// The id is a position in one of two lists, so the flag has to match it: the same number names
// someone else in the other list. An id outside the list gives null, and an entry may itself be
// null.
CPlayer* winnerOf(int32_t personId, bool retired)
{
    const QList<CPlayer*>& list = retired ? g_RetiredPlayerList : g_PlayerList;
    return personId >= 0 && personId < list.size() ? list.at(personId) : nullptr;
}

}  // namespace

QString awardStatLine(int awardType, CPlayer& winner, const CLeague& league, int season)
{
    const bool playoffs = awardType == AWARDS_TYPE_PLAYOFF_MVP;
    const CTournament* playoffTournament = playoffs ? league.GetPlayoffTournament() : nullptr;
    // The playoff MVP is summed with league -1 and narrowed by the playoff tournament's id; the
    // other awards pass the league's id and tournament -1.
    const int32_t leagueId = playoffs ? -1 : league.m_iId;
    const int32_t kind = playoffs ? 5 : 1;
    const int32_t tournament = playoffTournament ? playoffTournament->m_iId : -1;
    // One of the two sums below runs, so both sets are cleared to keep an earlier call's figures
    // out of the other.
    winner.ClearSkaterTotals();
    winner.ClearGoalieTotals();
    const bool goalie = !winner.IsSkater();
    if (goalie)
        winner.SumGoalieSeasonStats(season, leagueId, -1, kind, tournament);
    else
        winner.SumSkaterSeasonStats(season, leagueId, -1, kind, tournament);
    const SkaterTotals& s = winner.SkaterTotals();
    const GoalieTotals& g = winner.GoalieTotals();
    switch (awardType) {
    case AWARDS_TYPE_MVP:
    case AWARDS_TYPE_PLAYOFF_MVP:
    case AWARDS_TYPE_BEST_ROOKIE:
    case AWARDS_TYPE_SPORTSMANSHIP:
    case AWARDS_TYPE_DEDICATION:
    case AWARDS_TYPE_LEADERSHIP:
    case AWARDS_TYPE_PLAYERS_MVP:
        if (goalie)
            return tr("GP: ") + QString::number(g.GamesPlayed) + tr(" Save Perc.: ") + fractionText(g.SavePercentage) +
                   tr(" Shutouts: ") + QString::number(g.Shutouts);
        return tr("GP: ") + QString::number(s.GamesPlayed) + tr(" Points: ") + QString::number(s.Points) +
               tr(" +/-: ") + QString::number(s.PlusMinus);
    case AWARDS_TYPE_BEST_GOALIE:
        return tr("GP: ") + QString::number(g.GamesPlayed) + tr(" SV%: ") + fractionText(g.SavePercentage) +
               tr(" SO: ") + QString::number(g.Shutouts);
    case AWARDS_TYPE_BEST_DEF:
    case AWARDS_TYPE_BEST_DEF_FORWARD:
        return tr("Points: ") + QString::number(s.Points) + tr(" Plus/Minus: ") + QString::number(s.PlusMinus);
    case AWARDS_TYPE_GOALS: return tr("Goals: ") + QString::number(s.Goals);
    case AWARDS_TYPE_POINTS: return tr("Points: ") + QString::number(s.Points);
    case AWARDS_TYPE_PLUS_MINUS: return tr("+/-: ") + QString::number(s.PlusMinus);
    case AWARDS_TYPE_SAVE_PERC: return tr("Save Perc.: ") + fractionText(g.SavePercentage);
    case AWARDS_TYPE_GOALS_AGAINST: return tr(" Goals Against: ") + QString::number(g.GoalsAgainst);
    default: return QString();
    }
}

QRect awardCardFrame(int n)
{
    // Card 5, for example, has column 1 and row 1, so it starts at (265, 181).
    return QRect(25 + 240 * (n % 4), 5 + 176 * (n / 4), 220, 133);
}

int awardCardsContentHeight(int cards)
{
    if (cards <= 0)
        return 0;
    // The last card's figure line stands 101 below its top; the content ends 63 below that line.
    return awardCardFrame(cards - 1).y() + 101 + 63;
}

QList<AwardCard> seasonAwardCards(const CLeague* league, int season)
{
    QList<AwardCard> cards;
    if (!league)
        return cards;
    for (const Award* award : league->m_lAwards) {
        if (!award || award->m_nType == AWARDS_TYPE_BEST_GM)
            continue;
        for (int32_t row = 0; row < award->m_iWinnerRows; ++row) {
            // Value 1 of a winner row is the season, value 2 the person's id, and a value 3 other
            // than 0 sends the lookup to the retired list.
            if (award->GetWinnerValue(uint16_t(row), 1) != season)
                continue;
            const bool retired = award->GetWinnerValue(uint16_t(row), 3) != 0;
            CPlayer* winner = winnerOf(award->GetWinnerValue(uint16_t(row), 2), retired);
            if (!winner)
                continue;
            AwardCard card;
            card.awardName = award->m_sName;
            card.winner = winner;
            card.retired = retired;
            card.winnerName = winner->GetFullName();
            card.statLine = awardStatLine(award->m_nType, *winner, *league, season);
            // The size before the append is the new card's index, so skipped rows leave no gap in
            // the grid.
            card.frame = awardCardFrame(cards.size());
            cards.append(card);
        }
    }
    return cards;
}
