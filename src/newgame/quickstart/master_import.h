// The import of a master database: its tables read into world records, the geography, templates and drafts into
// the world's lists, the leagues, clubs, people, rules, arenas and tournaments into lists the import holds until
// world creation takes them.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class Arena;
class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class LeagueRules;
class ProgressSink;

namespace master {

// The rules that belong to one league of our master data each, found by its abbreviation. The one place that
// names leagues of the master data: every rule keyed on a league looks its league up here.
enum class LeagueRule
{
    OpenRoster,  // no active-roster limit (99) and one-season contracts on average
    EastWestAllStars,  // All-Star teams "Team West" and "Team East", the first conference against the rest
    // World set-up and player contracts:
    ClubNationFromCity,     // a club's nation is its home city's, a league of clubs from several nations
    MixedNationClubs,       // clubs without a nation of their own, the league's region theirs
    AffiliateFeeder,        // a feeder league whose players belong to the parent clubs of their club
    NoEntryLevelContracts,  // a playable league whose new contracts are never entry-level contracts
    MajorJunior,            // a junior club's players stay with it whatever organisation holds them
    JuniorNoTeamTerms,      // players of the league's clubs sign without the team's terms
    MinorOptionContracts,  // the minor option marked on the contracts of the young players its rules allow
    HistoricalFirst,        // the historical start's world: the league of every season of the history
    HistoricalSecond,       // and the rival league of a few seasons
    // The three major-junior leagues whose rights a young prospect born in the league's region is released in,
    // tried in this order.
    MajorJuniorWest,
    MajorJuniorCentral,
    MajorJuniorEast,
};
// The first league of our master data that takes the rule; empty when none does.
QString leagueOfRule(LeagueRule rule);
// Whether the league with this abbreviation takes the rule (several leagues may take one rule).
bool leagueTakesRule(LeagueRule rule, const QString& abbreviation);

// For as long as it lives, one more league takes a rule, after the table's: how a world with leagues our master
// data lacks (clubs of several nations, a feeder league, a league signing without the team's terms) is built and
// checked. Several may live at once; each removes only its own row.
class ScopedRuleLeague
{
public:
    ScopedRuleLeague(LeagueRule rule, const QString& abbreviation);
    ~ScopedRuleLeague();
    ScopedRuleLeague(const ScopedRuleLeague&) = delete;
    ScopedRuleLeague& operator=(const ScopedRuleLeague&) = delete;

private:
    int m_key;
};

// Rules of a historical league (its own or one season's), which only the historical start takes.
bool isHistoricalRules(const LeagueRules& rules);

class MasterImport
{
public:
    struct Options
    {
        QString infoPath;      // the database's info file; its tables lie beside it
        int32_t worldYear = 2016;
        bool openingDay = false;  // the opening-day variant of clubs, players and staff
        bool historical = false;
    };

    MasterImport() = default;
    ~MasterImport();
    MasterImport(const MasterImport&) = delete;
    MasterImport& operator=(const MasterImport&) = delete;

    // Reads every table in order into an empty world (g_DATABASE set, no game's records in the lists). On a
    // missing or damaged file it stops: false, `error` names the file and what is wrong, and everything the
    // import put in the world's lists and its own is taken out again.
    bool run(const Options& options, ProgressSink& progress, QString& error);

    // Deletes the records the import still holds and takes out of the world's lists what it put there.
    void clear();

    // The world's lists no longer belong to the import (world creation took them): clear() leaves them alone.
    void releaseWorld() { m_filledWorld = false; }

    // The run was for the historical start (its world takes the historical leagues only).
    bool historicalStart() const { return m_historical; }

    // Replaces, in order, every occurrence of a letter slot's text by its plain letter; empty slots are skipped.
    void CheckString(QString& text) const;

    QList<CTeam*> importedTeams;
    QList<CLeague*> importedLeagues;
    QList<Arena*> importedArenas;
    QList<CPlayer*> importedPlayers;
    QList<CPersonal*> importedStaff;
    QList<LeagueRules*> importedRules;
    QList<CTournament*> importedTournaments;
    // Players marked in the master data as not taken into the world, and staff not listed (by position).
    QList<bool> excludedPlayers;
    QList<bool> listedStaff;
    // Letters kept from fixed records of the player table: N n R r C c E e U u D c.
    QString letterSlots[12];

private:
    bool readTables(const Options& options, ProgressSink& progress, QString& error);
    void finishGeography();
    void moveNationalTeams();
    void applyLeagueRules();
    void settleHistoricalRules();

    bool m_filledWorld = false;
    bool m_historical = false;
};

}  // namespace master
