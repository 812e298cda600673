// ScoutReport: what one club (or a league's central scouting) knows about one player, with its stream form.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class QDataStream;

class ScoutReport
{
public:
    ScoutReport() = default;

    // Writes the newest layout. Load reads a report of the given record version; false when the stream
    // failed or ran short. A report of version 3 on names its scout, who is looked up in the staff lists as it is
    // read, or, without `resolveScout`, by ResolveScout once those lists are read. With a text table each text is
    // written as its place in the table (a text the table lacks fails the write), and read so (a place outside the
    // table is damage).
    bool Save(QDataStream& out, const QHash<QString, int32_t>* textPlaces = nullptr) const;
    bool Load(QDataStream& in, int32_t version, bool resolveScout = true, const QVector<QString>* textTable = nullptr);
    void ResolveScout();

    // The footer under a report: when and by whom it was last updated.
    QString GetUpdateText() const;

    // One scouting pass of a scout over the player for a team (null: the league's central scouting). A null
    // scout keeps the report's own; a report without any scout is left alone. The first pass of a new report
    // starts its errors from the player's scouting error; withDate stamps today's date.
    void GenerateText(const CPlayer* player, const CTeam* team, CPersonal* scoutArg, bool newReport, bool withDate);
    // The refresh of a club report's comparison with the club's present roster: the ability error narrows once
    // more and texts 4 to 6 are rewritten. A report whose club, player or scout is gone is left as it is.
    void GenerateComparisonText();
    // A club's estimate of the player from its scouts' scores alone; the level, errors and texts stay as they are.
    void Estimate(const CPlayer* player, const CTeam* team, double abilityScore, double potentialScore);

    double perceivedAbility = 0.0;
    double perceivedPotential = 0.0;
    int32_t teamId = -1;  // -1: central scouting
    uint16_t level = 0;   // scouting passes behind the report, 0-4
    double abilityError = 0.0;
    double potentialError = 0.0;
    QString texts[6];
    CPersonal* scout = nullptr;  // not owned
    uint16_t volatility = 0;     // 0 none, 1 upside, 2 downside, 3 volatile
    int32_t reportIndex = -1;
    int32_t playerId = -1;
    QDate updateDate;
    bool reliable = false;
    // The scout as the file refers to him: the league whose central-scouting staff he belongs to (-1 for a
    // club scout) and his index in that staff list or in the staff list. Kept so that a report survives a
    // load and save unchanged while the scout is not resolved to a staff member.
    int32_t scoutLeagueIndex = -1;
    int32_t scoutIndex = -1;

private:
    // Texts 4 to 6: the player among the club's players of his position group and in his own league.
    // ownLeagueView is the ability as seen with his own league's term; refresh selects the refresh's variant.
    void WriteComparisonTexts(const CPlayer* player, const CTeam* team, const CLeague* reportLeague,
                              double ownLeagueView, bool refresh);
};

// The kept copy of a report text equal to `text`, which the reports a load reads share.
QString sharedScoutReportText(const QString& text);

// The league term of a league for the player: the weighted rating levels that lift estimates of players of
// stronger leagues; 0 without a league.
double scoutLeagueTerm(const CPlayer& player, const CLeague* league);

// Every text category the scouting passes ask for, for the check of the shipped templates.
QList<int32_t> scoutReportTextCategories();
