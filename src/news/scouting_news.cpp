// The weekly "Scouting Reports" letter: the players the club's scouts reported on, grouped by position.
#include "news/scouting_news.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/league.h"
#include "world/orders/player_ranking_orders.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// How old, in days, a quality scout's report may be to go into the letter, by his "Report back every" option.
int reportAgeWindow(int frequency)
{
    // The caller accepts a report younger than the window, so option 1 takes ages up to 13 days.
    // Option 0 gives a window of 0 and relies on the caller's separate test for reports made
    // today. An unknown option falls back to 999 days, which hardly filters.
    switch (frequency) {
    case 0: return 0;
    case 1: return 14;
    case 2: return 28;
    case 3: return 56;
    default: return 999;
    }
}

QString tr(const char* text)
{
    // These texts have their own translation context, "ScoutingNews".
    return QCoreApplication::translate("ScoutingNews", text);
}

}  // namespace

// Works in two passes: it first gathers players from each scout's candidates, then sorts them and
// writes one line per player. The first pass changes the scouts, using up candidates and resetting
// scoutingPosition, so a second call would not produce the same letter.
void PostScoutingReports(const QList<CPersonal*>& scouts, const QList<CPlayer*>& singledOut)
{
    if (scouts.isEmpty() || !scouts.first())
        return;
    // Club and manager are taken from the first scout alone, so the scouts passed in must all work
    // for the same club.
    const CTeam* club = g_TeamList.value(scouts.first()->teamId, nullptr);
    CPersonal* manager = managerOfClub(club);
    if (!club || !manager) {
        traceNewsNotSent("PostScoutingReports", QStringLiteral("no club or manager"));
        return;
    }
    const QDate today = worldCurrentDate();

    QList<CPlayer*> reported;
    for (int i = 0; i < scouts.size(); ++i) {
        CPersonal* scout = scouts.at(i);
        if (!scout)
            continue;
        // The two lists run in parallel by index. singledOut may be shorter than scouts; a missing
        // entry counts as nobody singled out.
        CPlayer* singled = singledOut.value(i, nullptr);
        const bool quantity = scout->GetScoutingAssignmentValue(0, 14) == 1.0;
        // scoutingPosition serves as the number of candidates to take from the front. It is read
        // here because it may be set to 0 further down.
        const int n = scout->scoutingPosition;
        // A scout with a single candidate and nobody singled out matches neither branch and adds
        // no player.
        if (scout->scoutCandidates.size() >= 2 && !singled) {
            if (quantity) {
                // Candidates are removed as they are reported: with n = 3, the list 7, 9, 4, 2
                // shrinks to 2. An id that is no longer in g_PlayerList is removed as well and
                // still counts towards n.
                for (int k = 0; k < n && !scout->scoutCandidates.isEmpty(); ++k)
                    if (CPlayer* player = g_PlayerList.value(scout->scoutCandidates.takeFirst(), nullptr))
                        reported.append(player);
            } else {
                const int window = reportAgeWindow(int(scout->GetScoutingAssignmentValue(0, 17)));
                // Here the candidates stay in the scout's list, so it is the age of the report
                // that keeps old ones out of the letter.
                for (int k = 0; k < n && k < scout->scoutCandidates.size(); ++k) {
                    CPlayer* player = g_PlayerList.value(scout->scoutCandidates.at(k), nullptr);
                    const ScoutReport* report = club->GetScoutReport(player);
                    if (!report)
                        continue;
                    const qint64 days = report->updateDate.daysTo(today);
                    // With a window of 14, a report 13 days old goes in and one of 14 days does
                    // not. The test for 0 days lets today's reports through when the window is 0.
                    // A player already gathered from another scout is not added again.
                    if ((days < window || days == 0) && !reported.contains(player))
                        reported.append(player);
                }
            }
            scout->scoutingPosition = 0;
        } else if (!scout->scoutCandidates.isEmpty() && singled) {
            // The singled-out entry only selects this branch; the player added is the scout's
            // first candidate, who stays in the list.
            if (CPlayer* player = g_PlayerList.value(scout->scoutCandidates.first(), nullptr))
                reported.append(player);
        }
        // Also resets scouts with an assignment who did not pass through the first branch.
        // Quantity scouts outside that branch keep their count.
        if (scout->hasAssignment && !quantity)
            scout->scoutingPosition = 0;
    }
    // The headings below depend on players of one position standing together. The stable sort
    // keeps those of equal rank in the order they were gathered.
    std::stable_sort(reported.begin(), reported.end(), LessByPosition);

    Message* m = newLetter(*manager, 0, 0, club->id, letterAction(InboxAnswerKind::ScoutingDone));
    m->SetTitle(tr("Scouting Reports"));
    QString body;
    QString footnotes;
    int previousBest = -1;
    bool first = true;
    for (const CPlayer* player : qAsConst(reported)) {
        const ScoutReport* report = club->GetScoutReport(player);
        // Needed again here, because players from quantity scouts and singled-out ones were
        // gathered without checking for a report.
        if (!report)
            continue;
        const int best = player->GetBestPosition();
        // A heading is written whenever the best position changes: positions 0, 0, 3 give one
        // before the first player and one before the third. The `first` flag guarantees the
        // opening heading whatever the first position is.
        if (first || best != previousBest)
            body += QStringLiteral("<br>") + player->GetPositionShort(false) + QStringLiteral("<br>");
        first = false;
        previousBest = best;
        const CTeam* team = g_TeamList.value(player->teamId, nullptr);
        const CLeague* league = team ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
        const QString playerLink = player->GetLinkHtml(LINK_FULL_NAME);
        const QString age = QString::number(player->GetAge());
        // Both ratings are as this club perceives the player, so the same player may show other
        // stars to another club.
        const QString abilityStars = starRatingText(player, club, player->GetPerceivedAbility(club, nullptr));
        const QString potentialStars = starRatingText(player, club, player->GetPerceivedPotential(club, nullptr));
        const QString authorLink = report->scout ? report->scout->GetLinkHtml(LINK_FULL_NAME) : QString();
        // Club and league are shown only when both are found; otherwise a shorter line is used.
        // Each form also has a variant for a report without a scout.
        if (team && league) {
            const QString teamLink = team->GetLinkText(true, false, false, false);
            const QString abbreviation = league->GetAbbreviation();
            if (report->scout)
                body += tr("%1, %2, %3, %4, %5/%6 (Scouted by %7)")
                            .arg(playerLink, age, teamLink, abbreviation, abilityStars, potentialStars, authorLink);
            else
                body += tr("%1, %2, %3, %4, %5/%6")
                            .arg(playerLink, age, teamLink, abbreviation, abilityStars, potentialStars);
        } else if (report->scout) {
            body += tr("%1, %2, %3/%4 (Scouted by %5)").arg(playerLink, age, abilityStars, potentialStars, authorLink);
        } else {
            body += tr("%1, %2, %3/%4").arg(playerLink, age, abilityStars, potentialStars);
        }
        body += QStringLiteral("<br>");
        static const char* const kFootnotes[3] = {
            "*Your scout believes this player may have significant upside potential that other scouts have "
            "missed, although it's far from certain he will ever reach it.",
            "*Your scout believes this player may have significant downside risk that other scouts have not fully "
            "appreciated, although he still might manage to succeed.",
            "*Your scout believes this player's potential is highly volatile, but can't be sure what direction he "
            "will go in."};
        // The volatility value is one higher than its index, so 2 picks the downside remark at
        // index 1. Other values add nothing. The remark is added per player, so it can appear more
        // than once.
        if (report->volatility >= 1 && report->volatility <= 3)
            footnotes += tr(kFootnotes[report->volatility - 1]) + QStringLiteral("<br>");
    }
    // The outlook remarks follow the list as a block of footnotes.
    if (!footnotes.isEmpty())
        body += QStringLiteral("<br>") + footnotes;
    m->SetBody(body);
    DeliverMessage(m, false);
}
