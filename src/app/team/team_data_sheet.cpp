// The data sheet's and the information card's texts of a club.
#include "app/team/team_data_sheet.h"

#include "database/database.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/arena.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Gathers a club's details into ready display texts for two views, the data sheet and the
// information card. teamDataSheet takes a club that may be null and calls the helpers that build
// the longer texts: affiliated clubs, retired and honoured numbers, and draft picks by year and
// round. teamInfoCard needs a club and fills short values only. Missing details stay mostly empty
// on the sheet, while the card shows a dash.
QString tr(const char* text)
{
    return QCoreApplication::translate("TeamDataScreen", text);
}

// The list is taken by value, so removing nulls and sorting leave the caller's list alone. Nulls
// must go first, because the comparison and the loop use every entry.
QString clubLines(QList<CTeam*> clubs, const QString& empty)
{
    clubs.removeAll(nullptr);
    if (clubs.isEmpty())
        return empty;
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName(-1) < b->GetFullName(-1); });
    QStringList lines;
    for (const CTeam* club : qAsConst(clubs)) {
        QString line = club->GetLinkText(true, false, false, false);
        if (const CLeague* league = CLeague::get(club->GetLeagueId()))
            line += QStringLiteral(", ") + league->GetAbbreviation();
        lines.append(line);
    }
    return lines.join(QStringLiteral("<br>"));
}

// A draft can be a league's first or second one, so clubs of other leagues that share the draft
// are searched for picks as well.
bool hasDraft(const CLeague& league, int32_t draftId)
{
    return league.m_iDraftIndex == draftId || league.m_iSecondDraftIndex == draftId;
}

// One draft's section: its name, then per year the rounds of the picks the club holds.
QString draftSection(const CTeam& team, const Draft& draft, int firstYear, bool secondTable)
{
    QString text = draft.GetName();
    // Three years are listed, for example 2025, 2026 and 2027 from a first year of 2025. A year's
    // heading is written even when the club holds no pick in it.
    for (int y = firstYear; y < firstYear + 3; ++y) {
        text += QStringLiteral("<br><br>%1:<br>").arg(y);
        bool first = true;
        for (int r = 1; r <= draft.m_nRounds; ++r)
            for (const CTeam* t : qAsConst(g_TeamList)) {
                const CLeague* league = t ? CLeague::get(t->GetLeagueId()) : nullptr;
                if (!league || !hasDraft(*league, draft.m_iId))
                    continue;
                // Each club keeps separate owners for its two drafts, so the flag must match the
                // draft passed in, or the owners of the other draft would be read.
                const int32_t owner = secondTable ? t->GetPickTwoOwner(y, r) : t->GetPickOwner(y, r);
                if (owner != team.id)
                    continue;
                if (!first)
                    text += QStringLiteral(",");
                first = false;
                // The leading space goes with the comma above: an own first-round pick and a
                // second-round pick from a club ABC give " 1, 2 (ABC)".
                text += t == &team ? QStringLiteral(" %1").arg(r)
                                   : QStringLiteral(" %1 (%2)").arg(r).arg(t->GetAbbreviation());
            }
    }
    return text;
}

}  // namespace

int teamDraftFirstYear(const Draft& draft, const QDate& today)
{
    const QDate date = draft.GetDate();
    const bool begun = draft.m_bFinished || draft.m_nRound > 0 || draft.m_nPick > 0;
    // For a draft dated 26 June 2025 the result is 2025 up to that day, 2026 on the day once a
    // round, a pick or the finished flag is set, and 2026 from 27 June on whatever the progress.
    return date.year() + ((date < today || (date == today && begun)) ? 1 : 0);
}

QString teamNumberLines(const CTeam& team, uint16_t kind)
{
    QString text;
    // Going through the numbers in order sorts the lines whatever the order of the entries. An
    // entry outside 1 to 99 is not shown.
    for (uint16_t n = 1; n <= 99; ++n) {
        QString line;
        for (const RetiredNumber& entry : team.retiredNumbers) {
            if (entry.kind != kind || entry.number != n)
                continue;
            const CPlayer* person = entry.Person();
            if (!person)
                continue;  // a person who is gone adds nothing
            const QString link = person->GetLinkHtml(LINK_FULL_NAME | (person->InRetiredList ? LINK_RETIRED : 0u));
            // The number is written once, before the first person; others with the same number
            // follow after a comma, as in "9 A, B".
            line += line.isEmpty() ? QStringLiteral("%1 %2").arg(n).arg(link) : QStringLiteral(", %1").arg(link);
        }
        if (line.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("<br>");
        text += line;
    }
    return text;
}

QString teamDraftPickLines(const CTeam& team, const QDate& today)
{
    const CLeague* league = CLeague::get(team.GetLeagueId());
    if (!league)
        return QString();
    QString text;
    if (const Draft* first = league->m_iDraftIndex >= 0 ? Draft::get(league->m_iDraftIndex) : nullptr)
        text += draftSection(team, *first, teamDraftFirstYear(*first, today), false);
    // The gap is added even when the league has no first draft, so the text is empty only when
    // there is no league.
    text += QStringLiteral("<br><br><br>");
    // The second draft's years follow its own date, as the first draft's do: its pick tables hold the seasons
    // from its own draft year on.
    if (const Draft* second = league->m_iSecondDraftIndex >= 0 ? Draft::get(league->m_iSecondDraftIndex)
                                                               : nullptr)
        text += draftSection(team, *second, teamDraftFirstYear(*second, today), true);
    return text;
}

TeamDataSheet teamDataSheet(const CTeam* team, const QDate& today)
{
    TeamDataSheet sheet;
    // The sheet goes back with shown still false, which tells the caller to change nothing.
    if (!team)
        return sheet;
    sheet.shown = true;
    const CLeague* league = CLeague::get(team->GetLeagueId());
    const int32_t ownerIndex = team->GetOwner();
    const CPersonal* owner = ownerIndex >= 0 ? CPersonal::get(ownerIndex) : nullptr;
    const Arena* arena = team->arenaId >= 0 ? Arena::get(team->arenaId) : nullptr;
    sheet.name = team->GetFullName(-1);
    sheet.shortName = team->shownByNickname ? team->GetNickname() : QString();
    sheet.abbreviation = team->GetAbbreviation();
    sheet.league = league ? league->GetName() : QString();
    sheet.owner = owner ? owner->GetLinkHtml(LINK_FULL_NAME) : QString();
    sheet.location = team->GetLocationText();
    sheet.marketSize = marketSizeText(int16_t(team->market));
    sheet.fanLoyalty = fanLoyaltyText(int16_t(team->fans));
    // Without an arena these three texts stay empty.
    if (arena) {
        sheet.arenaName = arena->GetName();
        sheet.arenaQuality = arena->GetQualityText();
        sheet.arenaCapacity = arena->GetCapacityText();
    }
    sheet.parents = clubLines(team->GetParentTeams(), tr("No Parent Teams"));
    sheet.farms = clubLines(team->GetFarmTeams(false), tr("No Farm Teams"));
    sheet.retiredNumbers = teamNumberLines(*team, RetiredNumber::Retired);
    sheet.honouredNumbers = teamNumberLines(*team, RetiredNumber::Honoured);
    sheet.draftPicks = teamDraftPickLines(*team, today);
    return sheet;
}

TeamInfoCard teamInfoCard(const CTeam& team)
{
    // These texts are looked up under "TeamInfoScreen"; the tr helper above would search under
    // "TeamDataScreen".
    const QString none = QCoreApplication::translate("TeamInfoScreen", "-");
    TeamInfoCard card;
    card.title = QCoreApplication::translate("TeamInfoScreen", "%1:  Team Info").arg(team.GetFullName(-1));
    const CLeague* league = CLeague::get(team.GetLeagueId());
    card.league = league ? league->GetName() : none;
    // The count is checked before the name is asked for, so a league without conferences gives the
    // dash; the division works the same way.
    card.conference = league && league->GetNumberOfConferences() != 0 ? league->GetConferenceName(team.conferenceIndex)
                                                                        : none;
    card.division = league && league->GetNumberOfDivisions() != 0 ? league->GetDivisionName(team.divisionIndex) : none;
    card.budget = moneyToString(team.playerBudget);
    card.payroll = moneyToString(clubContractSalaries(team));
    card.spareBudget = moneyToString(team.GetAvailableMoneyFas(true));
    card.marketSize = marketSizeText(int16_t(team.market));
    card.fanLoyalty = fanLoyaltyText(int16_t(team.fans));
    const Arena* arena = team.arenaId >= 0 ? Arena::get(team.arenaId) : nullptr;
    card.arenaName = arena ? arena->GetName() : none;
    card.arenaCapacity = arena ? groupedNumberText(arena->capacity) : none;
    card.arenaQuality = arena ? arena->GetQualityText() : none;
    card.arenaClubSeats = arena ? groupedNumberText(arena->extraCapacity) : none;
    // Only the first affiliate each way is shown. Farm clubs are asked for by a number from 1,
    // while the parent array starts at 0.
    const CTeam* farm = CTeam::get(team.GetFarmTeam(1));
    card.affiliation = farm ? farm->GetFullName(-1) : none;
    const CTeam* parent = team.parentTeams[0] >= 0 ? CTeam::get(team.parentTeams[0]) : nullptr;
    card.affiliationFrom = parent ? parent->GetFullName(-1) : none;
    return card;
}
