// The fictional world builder's rules step: the level's playoffs, schedule sizes, limits and game rules.
#include "newgame/fictional_world_builder.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/playoff_rounds.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"

#include <QtCore/QCoreApplication>

#include <cmath>

namespace {

// Strings of this file are looked up under the context "QObject", so their translations must be
// filed there and not under the builder's name.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Gives the tournament an id equal to its future index in g_TournamentList: with 12 tournaments
// present it gets id and key 12 and then lands at index 12. The id must therefore be read before
// the append. From then on the world's list holds the pointer.
CTournament* appendTournament(CTournament* tournament, int32_t leagueId)
{
    tournament->m_iId = g_TournamentList.size();
    tournament->m_iKey = tournament->m_iId;
    tournaments_by_league::setLeague(*tournament, leagueId);
    g_TournamentList.append(tournament);
    return tournament;
}

}  // namespace

// Builds a fresh set of values on each call and stores nothing in the builder. applyRules takes
// the same structure, so edits travel in the caller's copy.
FictionalRules FictionalWorldBuilder::currentRules() const
{
    FictionalRules values;
    // The league's first salary anchor feeds the initial limits; without an edited league 0 stands
    // in for it.
    values.limits = RulesLimits::initial(levelRules[0], leagueLevel, editedLeague ? editedLeague->m_iSalaryAnchors[0] : 0);
    for (int k = 0; k < 3; ++k)
        values.game[k] = GameRuleValues::initial(levelRules[k]);
    if (editedLeague) {
        // This default matters later: applyRules strips " Playoffs" from the entered name and
        // leaves the championship alone when the league's own name remains. Round names run from
        // the earliest round at index 0 to the final at index 3, the same order as the series
        // formats.
        values.playoffs.name = tr("%1 Playoffs").arg(editedLeague->m_sName);
        values.playoffs.roundNames[0] = tr("Round of 16");
        values.playoffs.roundNames[1] = tr("Quarterfinals");
        values.playoffs.roundNames[2] = tr("Semifinals");
        values.playoffs.roundNames[3] = tr("Final");
    }
    return values;
}

// The checks come before the first write, so a failure leaves both the world and the step as they
// were and the call can be repeated with other values. The numbered stages then build on one
// another: limits precede the game rules, and the corrections come last because they compare
// finished values.
FictionalStepResult FictionalWorldBuilder::applyRules(const FictionalRules& values)
{
    if (currentStep != 3 || !editedLeague || !levelRules[0])
        return FictionalStepResult::failure(tr("The league has not been created yet."));
    const RulesLimits& l = values.limits;
    if (l.tradingDeadlineMonth.value < 1 || l.tradingDeadlineMonth.value > 12 || l.transferDeadlineMonth.value < 1 ||
        l.transferDeadlineMonth.value > 12 || l.tradingDeadlineDay.value < 1 || l.tradingDeadlineDay.value > 31 ||
        l.transferDeadlineDay.value < 1 || l.transferDeadlineDay.value > 31)
        return FictionalStepResult::failure(tr("Invalid deadline!"));
    // The second and third rules count only as a pair. The rules list and the league list are
    // built separately, so there may be three sets of rules but a single league when the level's
    // other leagues are not there.
    const bool threeLeagues = levelRules[1] && levelRules[2];
    QList<LeagueRules*> rulesOfLevel{levelRules[0]};
    if (threeLeagues)
        rulesOfLevel << levelRules[1] << levelRules[2];
    QList<CLeague*> leagues{editedLeague};
    if (threeLeagues && levelLeagues[1] && levelLeagues[2])
        leagues << levelLeagues[1] << levelLeagues[2];

    // 1. Playoffs.
    if (schedulePlayoffs) {
        // The default three-league level brings its own tournaments in baseTournaments: entries 0
        // to 2 are the leagues' playoffs and entry 3 is the cup that joins them. They are moved
        // into the world instead of creating a new one.
        if (defaultStructure[2] && leagueLevel == 2 && threeLeagues) {
            CLeague* level[3] = {levelLeagues[0] ? levelLeagues[0] : editedLeague, levelLeagues[1], levelLeagues[2]};
            QList<int32_t> playoffs;
            for (int k = 0; k < 3 && k < baseTournaments.size(); ++k) {
                CTournament* tournament = baseTournaments.at(k);
                if (!tournament || !level[k])
                    continue;
                appendTournament(tournament, level[k]->m_iId);
                levelRules[k]->PlayoffsTournament = tournament->m_iId;
                playoffs.append(tournament->m_iId);
            }
            if (baseTournaments.size() > 3 && baseTournaments.at(3)) {
                // The cup is appended after the playoffs because it refers to them by id. If they
                // received ids 20, 21 and 22, the cup becomes 23 and lists those three; a playoff
                // skipped above is absent from the list. Its start moves one week later than the
                // date it came with.
                CTournament* cup = appendTournament(baseTournaments.at(3), editedLeague->m_iId);
                cup->m_lSubTournaments = playoffs;
                cup->m_dateStart = cup->m_dateStart.addDays(7);
            }
            // The world owns what joined it.
            for (CTournament*& kept : baseTournaments)
                if (g_TournamentList.contains(kept))
                    kept = nullptr;
        } else {
            // In this branch one new tournament is made and attached to the first rules only,
            // whatever the number of leagues on the level.
            auto* tournament = appendTournament(new CTournament, editedLeague->m_iId);
            playoffTournament = tournament;
            levelRules[0]->PlayoffsTournament = tournament->m_iId;
            const bool defaultTop = defaultStructure[0] && editedLeague->m_iId == 0;
            const bool defaultFarm = defaultStructure[0] && editedLeague->m_iId == 1;
            if (defaultTop || defaultFarm) {
                tournament->m_iType = defaultTop ? 0 : 18;
                // The default levels are the shipped world's top and farm leagues, so their playoffs keep its names.
                tournament->m_sName =
                    defaultTop ? QStringLiteral("Crown Cup Playoffs") : QStringLiteral("Frontier Cup Playoffs");
                // The first round number counts the rounds before the final, so 3 means all four
                // rounds are played. Series formats are indexed the other way round, with the
                // final at 3.
                tournament->m_iFirstRound = tournament->m_iCurrentRound = 3;
                for (int r = 0; r < 4; ++r)
                    tournament->m_iSeriesFormat[r] = 4;
                tournament->m_bActive = true;
            } else {
                const FictionalPlayoffs& po = values.playoffs;
                tournament->m_sName = po.name;
                for (int r = 0; r < 4; ++r)
                    tournament->m_sRoundName[r] = po.roundNames[r];
                tournament->m_iType = po.type;
                // Type 76 starts directly at the final; for other types the first round is looked
                // up.
                tournament->m_iFirstRound = po.type == 76 ? 0 : GetPlayoffFirstRound(po.type);
                tournament->m_iCurrentRound = tournament->m_iFirstRound;
                const uint16_t first = tournament->m_iFirstRound;
                // Codes 1 to 4 pass unchanged and anything else becomes 4: 3 stays 3, while 0 and
                // 9 both give 4.
                auto bestOf = [](uint8_t code) { return uint8_t(code >= 1 && code <= 4 ? code : 4); };
                if (first == 3)
                    tournament->m_iSeriesFormat[0] = bestOf(po.bestOf[0]);
                // Only rounds that will be played get a format from the page. With a first round
                // of 1, entries 2 and 3 are written, and 0 and 1 keep what the tournament was
                // created with.
                if (first >= 2)
                    tournament->m_iSeriesFormat[1] = bestOf(po.bestOf[1]);
                if (first >= 1)
                    tournament->m_iSeriesFormat[2] = bestOf(po.bestOf[2]);
                tournament->m_iSeriesFormat[3] = bestOf(po.bestOf[3]);
            }
            for (int r = 0; r < 4; ++r)
                tournament->m_iRoundBreakDays[r] = 3;
            // The league's championship is the trophy its playoffs are named after ("Frost Cup Playoffs": the
            // Frost Cup), so that the news and the league's page name the cup he gave.
            QString cup = tournament->m_sName.simplified();
            if (cup.endsWith(QLatin1String(" Playoffs"), Qt::CaseInsensitive))
                cup.chop(9);
            // The default name, the league's own, keeps the league's cup.
            if (!cup.isEmpty() && cup.compare(QLatin1String("Playoffs"), Qt::CaseInsensitive) != 0 &&
                cup != editedLeague->m_sName)
                editedLeague->m_sChampionshipName = cup;
        }
    }

    // 2. Schedule sizes.
    for (int k = 0; k < rulesOfLevel.size(); ++k) {
        rulesOfLevel[k]->RegSeasonGames = numberOfGames[k];
        rulesOfLevel[k]->InterConferenceGames = numberOfInterConfGames[k];
        rulesOfLevel[k]->InterDivisionGames = numberOfInterDivGames[k];
    }

    // 3. Limits, the same for every league of the level.
    const int deadlineYear = l.tradingDeadlineMonth.value <= 6 ? startYear + 1 : startYear;
    // Counted once, because the lineup written to the leagues and the lowest workable salary cap
    // below must rest on the same number.
    const uint16_t playersDressed = dressedPlayerCount(l);
    for (CLeague* league : leagues)
        writeLineup(*league, playersDressed);
    for (int k = 0; k < rulesOfLevel.size(); ++k) {
        LeagueRules& r = *rulesOfLevel[k];
        // A trading deadline from January to June belongs to the second calendar year of the
        // season: with a start year of 2030, March gives 2031 and November gives 2030.
        writeLimits(l, deadlineYear, leagueLevel == 1, r);
        if (leagueLevel == 2) {
            r.MinimumAge = 16;
            r.MaximumAge = 19;
        } else {
            r.MinimumAge = 18;
            r.MaximumAge = 99;
        }
        // Only the first rules of the league with id 0 have entry-level contracts. Elsewhere the
        // maximum is set to 0 here and may be lifted by the corrections in stage 5.
        r.EntryLevelContracts = k == 0 && editedLeague->m_iId == 0;
        r.EntryLevelMax = r.EntryLevelContracts ? l.entryLevelMax.value : 0;
        r.MinimumSalary = k > 0 ? 0 : leagueLevel == 1 ? 39000 : leagueLevel == 2 ? 0 : l.minimumSalary.value;
        int32_t cap = l.salaryCap.value;
        // A positive cap must pay the dressed players plus five at the minimum salary. With 20
        // dressed and a minimum of 500000 that is 12500000, so a cap of 10000000 is raised to it.
        // The product is 64-bit and limited to INT32_MAX before it is narrowed.
        const int64_t lowest = int64_t(playersDressed + 5) * r.MinimumSalary;
        if (cap > 0 && cap < lowest)
            cap = int32_t(qMin<int64_t>(lowest, INT32_MAX));
        int32_t floor = l.salaryFloor.value;
        if (!l.salaryCapActive.checked)
            cap = 0;
        if (!l.salaryFloorActive.checked)
            floor = 0;
        // Stands after the two check boxes so that it overrides them: levels 1 and 2 get -1
        // whatever was entered, while 0 marks a limit switched off on the other levels.
        if (leagueLevel == 1 || leagueLevel == 2)
            cap = floor = -1;
        r.SalaryCap = cap;
        r.SalaryFloor = floor;
        r.FreeAgents = l.freeAgents.checked;
        r.RestrictedFas = l.restrictedFas.checked;
        r.BuyoutRegSeason = l.buyoutRegSeason.checked;
        r.UnconditionalWaivers = l.unconditionalWaivers.checked;
    }
    if (l.restrictedFas.checked)
        levelRules[0]->RestrictedAge = 27;
    {
        const LeagueRules& r = *levelRules[0];
        // The anchors are recalculated only for a positive floor or cap that differs from these
        // two amounts. The values 0 and -1 never trigger it, so levels 1 and 2 keep their anchors.
        if ((r.SalaryFloor > 0 && r.SalaryFloor != 44000000) || (r.SalaryCap > 0 && r.SalaryCap != 64300000)) {
            editedLeague->m_iSalaryAnchors[0] = 550000;
            if (r.SalaryFloor > 0 && r.ActiveRoster > 0)
                editedLeague->m_iSalaryAnchors[1] = r.SalaryFloor / r.ActiveRoster;
            if (r.SalaryCap > 0)
                editedLeague->m_iSalaryAnchors[2] = r.SalaryCap / 12;
            // Derived from the anchor before it, so it must come after the cap's division. A cap
            // of 60000000 gives 5000000 and then 8000000; with no positive cap the previous third
            // anchor is used.
            editedLeague->m_iSalaryAnchors[3] = int32_t(std::trunc(editedLeague->m_iSalaryAnchors[2] * 1.6));
        }
    }

    // 4. Game rules, one set per league.
    for (int k = 0; k < rulesOfLevel.size(); ++k)
        writeGameRules(values.game[k], *rulesOfLevel[k]);

    // 5. Corrections, with the first rules' values.
    const LeagueRules& first = *levelRules[0];
    // The first rules are also the first entry of the list, so they are corrected before the
    // others are compared with them. If their contract maximum of 20 is raised to an active roster
    // of 23, the later leagues' protected lists are raised to at least 23.
    for (LeagueRules* r : qAsConst(rulesOfLevel)) {
        if (r->PlayerProtectedList < first.ContractMaximum)
            r->PlayerProtectedList = first.ContractMaximum;
        if (r->ContractMaximum < first.ActiveRoster)
            r->ContractMaximum = first.ActiveRoster;
        if (r->MinimumAge > first.MaximumAge)
            r->MinimumAge = first.MaximumAge;
        // The prospects' age ends up above the minimum age and no higher than the maximum. On
        // level 2, with ages 16 to 19, that is 17 to 19.
        if (r->ProspectsAge <= first.MinimumAge)
            r->ProspectsAge = uint16_t(first.MinimumAge + 1);
        if (r->ProspectsAge > first.MaximumAge)
            r->ProspectsAge = uint16_t(first.MaximumAge);
        if (r->EntryLevelMax < first.MinimumSalary)
            r->EntryLevelMax = first.MinimumSalary;
        if (r->MinProspects > first.ActiveRoster)
            r->MinProspects = first.ActiveRoster;
        // Must follow the two age limits above: a 0 set earlier would be lifted again to the
        // minimum age plus one.
        if (r->ProspectsAge == 99)
            r->ProspectsAge = 0;
        if (leagueLevel == 2) {
            r->ForeignLimitLeagueNation = 99;
            r->ForeignLimitOtherNation = 99;
        }
    }

    // 6. The playoff page has nothing to ask: straight to the last page.
    currentStep = 5;
    // With the step now at 5, a second call fails the check at the top, which keeps the playoffs
    // from being appended twice.
    return FictionalStepResult::success();
}
