// Nation: a country of the hockey world with its record in "nations.dat", its flag, talent profile and world ranking.
#pragma once

#include <QtCore/QList>
#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <cstdint>
#include <functional>

class QDataStream;
class City;

// One tournament result that counts for the world ranking.
struct NationResult
{
    uint16_t points = 0;
    uint16_t year = 0;
    bool flag = false;
    int32_t value = 0;
};

class Nation
{
public:
    // The nation with this id (its index in g_NationList); null for any other id.
    static Nation* get(int32_t id);

    static constexpr int32_t kFileVersion = 0;
    static constexpr int64_t kMinRecordBytes = 4 + 2 + 4 + 4 + 4 + 4 + 16 * 8 + 4 + 4 + 4 + 4 + 4 + 4 + 4;
    static constexpr int kTalentShareCount = 16;
    // talentShares positions are counted from 1; position 6 weights a nation in Region::PickRandomNation.
    static constexpr int kNationWeightPosition = 6;

    // The names by which the world knows the two North American hockey nations. The rules that treat them
    // apart (enforcers, junior paths, the World Cup, national managers) compare through these alone.
    static const QLatin1String kCanadaName;
    static const QLatin1String kUnitedStatesName;

    QString GetName() const { return name; }
    // Canada or the United States.
    bool IsNorthAmerican() const { return name == kCanadaName || name == kUnitedStatesName; }
    QString GetAbbreviation() const { return abbreviation; }
    int32_t GetPopulation() const { return population; }
    QPixmap GetFlag() const { return flag; }
    int32_t GetIndex() const { return index; }
    // The talent share at a position counted from 1 (1 to 16); 0.0 outside.
    double GetTalentShare(int position) const;
    int32_t GetId() const { return id; }
    // Position 9 of the talent shares (the fictional-league wizard's test of a hockey nation).
    double GetTalentThreshold9() const { return GetTalentShare(9); }

    // Loads "database/nation_flags/<abbreviation in lower case>.png" of the custom-data folder into flag.
    bool LoadFlag();

    uint16_t GetRankingPoints(uint16_t year) const;
    // Position in the world ranking, 1 the best: one plus the other nations with more points that have a
    // national team of type 5 or below, are IIHF members and are not one of the four home nations left out.
    uint16_t GetWorldRanking(uint16_t year) const;
    // The place in g_NationalTeamList of the team playing for the nation: the first of the nation's own, else the
    // first regional team (not type 7, not "EUR") whose region holds the nation; -1 when none.
    int32_t GetNationalTeamIndex() const;
    // Points of the n-th result from the end (n = 1 the newest) when its year is at most the given year; else 0.
    uint16_t GetResultPoints(uint16_t year, int n) const;
    bool IsIihfMember() const;
    int GetLevelForShare(double share) const;
    // Index in g_CityList of one of the nation's cities drawn by population; -1 when none qualifies.
    int32_t PickRandomCity(bool largeCitiesOnly) const;
    // The nation's under-15 league: the first league of the world that is active, not generic, of this nation
    // and whose rules' maximum age is 14; null when none.
    class CLeague* FindLeagueWithMaximumAge14() const;
    // Whether an active, playable league belongs to the nation (its nation index names a nation of this id).
    bool HasPlayableLeague() const;
    // The leagues the world menu lists under the nation, in list order: its active leagues (nation matched by id)
    // of the senior, college or junior A kind, or that are playable, or that the new game's league choice made
    // not playable (the league keeps that in m_bReserved10).
    QList<class CLeague*> GetMenuLeagues() const;

    bool Save(QDataStream& out) const;
    // City indexes become references to g_CityList, which must be read before; indexes outside it are dropped.
    bool Load(QDataStream& in);

    QList<int32_t> ethnicMix;  // (ethnicity, weight) pairs stored flat
    int32_t ethnicPairCount = 0;
    int32_t furtherValue = 0;
    QList<City*> cities;  // not owned
    QList<int32_t> valueList;
    int32_t index = -1;
    QList<NationResult> results;
    int32_t id = -1;
    uint16_t continentIndex = 0;
    QString name;
    QString abbreviation;
    QString thirdText;
    QPixmap flag;  // loaded, not stored
    int32_t population = 0;
    double talentShares[kTalentShareCount] = {};
};

// "nations.dat": the record version, the count and the records; on failure the list is left unchanged.
bool writeNationsFile(QDataStream& out, const QList<Nation*>& list);
bool readNationsFile(QDataStream& in, QList<Nation*>& list);
