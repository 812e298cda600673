// The league data sheet: info values, link lists of conferences, divisions, teams, drafts and awards, link actions.
#include "app/league/league_data_sheet.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "services/web_addresses.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QUrlQuery>

#include <algorithm>

namespace {

// Ends with the bracket that closes the opening tag, so the visible link text has to follow
// directly after it.
const char kStyle[] = " style=\"color: #3EC6EF;text-decoration:none;\">";

QString tr(const char* text)
{
    return QCoreApplication::translate("LeagueDataScreen", text);
}

// Gives an empty text for an index outside the list or an empty entry, so a league without a draft
// needs no special case in the sheet.
QString draftLink(int index)
{
    if (index < 0 || index >= g_DraftList.size() || !g_DraftList.at(index))
        return QString();
    return g_DraftList.at(index)->GetLink();
}

// Reads the number behind the first '#': "draft#12" gives 12 with present true. With no '#' or
// nothing after it, present is false and the result 0, so callers have to look at present to tell
// that from a real 0.
int numberAfterHash(const QString& text, bool& present)
{
    const int hash = text.indexOf(QLatin1Char('#'));
    present = hash >= 0 && hash + 1 < text.size();
    return present ? text.mid(hash + 1).toInt() : 0;
}

}  // namespace

// Builds everything the screen shows as finished texts. A null league gives the sheet with its
// default values.
LeagueDataSheet leagueDataSheet(const CLeague* league)
{
    LeagueDataSheet sheet;
    if (!league)
        return sheet;
    sheet.name = league->GetName();
    sheet.abbreviation = league->GetAbbreviation();
    // A name made only of spaces counts as missing and leaves the sheet's default in place.
    // Trimming is just for the test; the name is stored as the league holds it. The level text
    // below follows the same rule.
    if (!league->GetChampionshipName().trimmed().isEmpty())
        sheet.championship = league->GetChampionshipName();
    if (!league->GetLevelText().trimmed().isEmpty())
        sheet.type = league->GetLevelText();
    for (int i = 0; i < 4; ++i)
        sheet.salaries[i] = moneyToString(league->m_iSalaryAnchors[i]);

    // Slots can be unused, so those without a name are skipped. Names are escaped because they
    // land inside markup, where an ampersand or angle bracket would otherwise be read as such. The
    // links carry no number, as leagueDataLink sends every conference to the same page.
    QStringList conferences, divisions;
    for (int slot = 0; slot < league->GetConferenceSlotCount(); ++slot)
        if (!league->GetConferenceName(slot).isEmpty())
            conferences << QStringLiteral("<a href=confs#") + QLatin1String(kStyle) +
                               league->GetConferenceName(slot).toHtmlEscaped() + QStringLiteral("</a>");
    for (int slot = 0; slot < league->GetDivisionSlotCount(); ++slot)
        if (!league->GetDivisionName(slot).isEmpty())
            divisions << QStringLiteral("<a href=divs#") + QLatin1String(kStyle) +
                             league->GetDivisionName(slot).toHtmlEscaped() + QStringLiteral("</a>");
    // Joining afterwards puts breaks only between entries, so skipped slots leave no blank lines.
    sheet.conferences = conferences.join(QStringLiteral("<br>"));
    sheet.divisions = divisions.join(QStringLiteral("<br>"));

    QList<CTeam*> teams;
    league->GetTeams(teams);
    // Has to happen before the sort and the loop, as both use the pointers without a test.
    teams.removeAll(nullptr);
    // Sorted by full name for display; teams with equal names keep the order the league gave them.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName(-1) < b->GetFullName(-1); });
    QStringList teamLinks;
    for (const CTeam* team : teams)
        teamLinks << team->GetLinkText(true, false, false, false);
    sheet.teams = teamLinks.join(QStringLiteral("<br>"));

    const QString first = draftLink(league->GetDraftIndex());
    const QString second = draftLink(league->GetSecondDraftIndex());
    sheet.drafts = first;
    if (!second.isEmpty())
        sheet.drafts += QStringLiteral("<br>") + second;

    for (int k = 0; k < league->m_lAwards.size(); ++k) {
        const Award* award = league->m_lAwards.at(k);
        // Empty entries and awards switched off for this league are left out.
        if (!award || !award->m_bEnabled)
            continue;
        const int type = award->m_nType;
        if ((type >= 22 && type <= 30) || (type >= 32 && type <= 35))
            continue;  // the further places of the all-star and rookie teams
        if (k > 0)
            sheet.awards += QStringLiteral("<br>");
        // The two team awards stand for a whole line-up, so they appear once under a collective
        // name as plain text. The others bring their own link.
        if (type == AWARDS_TYPE_POSTSEASON_ALLSTAR_G_1)
            sheet.awards += tr("Postseason Allstars");
        else if (type == AWARDS_TYPE_POSTSEASON_ROOKIE_G)
            sheet.awards += tr("Rookie Team");
        else
            sheet.awards += award->GetLinkHtml();
    }
    return sheet;
}

// Turns a clicked link into a target screen and a number. The words are tried in order and the
// first one found decides; a link that matches none, or lacks a number it needs, returns the
// default target.
LeagueDataLink leagueDataLink(const QString& link)
{
    LeagueDataLink out;
    bool present = false;
    // Parsed once for all kinds of link. Conferences and divisions ignore it, the others check
    // present first.
    const int n = numberAfterHash(link, present);
    if (link.contains(QLatin1String("team"))) {
        if (present && n >= 0)
            out = {LeagueDataLink::TeamData, n};
    } else if (link.contains(QLatin1String("award"))) {
        // Without this, a missing number would pass as award 0 and open group 2.
        if (!present)
            return out;
        // The awards history's group whose columns hold the award.
        switch (n) {
        // For example, award 10 opens group 1 and award 20 group 3. A number not listed, such as
        // 16, keeps the default target, so a new award type needs an entry here to be reachable.
        case 3: case 6: case 7: case 8: case 9: out = {LeagueDataLink::AwardsHistory, 0}; break;
        case 2: case 10: case 11: out = {LeagueDataLink::AwardsHistory, 1}; break;
        case 0: case 1: case 4: case 5: out = {LeagueDataLink::AwardsHistory, 2}; break;
        case 12: case 13: case 14: case 15: case 20: out = {LeagueDataLink::AwardsHistory, 3}; break;
        default: break;
        }
    } else if (link.contains(QLatin1String("confs"))) {
        // The number picks the standings view: 1 for conferences, 0 for divisions in the branch
        // below.
        out = {LeagueDataLink::Standings, 1};
    } else if (link.contains(QLatin1String("divs"))) {
        out = {LeagueDataLink::Standings, 0};
    } else if (link.contains(QLatin1String("draft"))) {
        if (present && n >= 0)
            out = {LeagueDataLink::DraftLog, n};
    }
    return out;
}

// Takes the address of the player page and swaps its file name and query, so both pages share site
// and folder.
QUrl leagueDataWebPage(int32_t externalId)
{
    // The player page's address rules (plain http or https, no user, query or fragment), with the league page.
    QUrl url = playerDatabasePage(playerDatabaseSite(), externalId);
    // An empty address means there is no page to build on, and it is passed on for the caller to
    // test.
    if (url.isEmpty())
        return url;
    QString path = url.path();
    // Relies on the path ending in "player.php". Exactly that many characters are cut, so
    // "/db/player.php" becomes "/db/" and then "/db/league_home.php".
    path.chop(int(qstrlen("player.php")));
    url.setPath(path + QStringLiteral("league_home.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("leagueid"), QString::number(externalId));
    // Replaces the whole query, so nothing of the player page's query remains and only the
    // league's id is sent.
    url.setQuery(query);
    return url;
}
