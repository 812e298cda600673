// What the signing checks look up of the signing club, taken once for a scan that asks them about many players.
#pragma once

#include <cstdint>

class CLeague;
class CPlayer;
class QDate;
class CTeam;
class Continent;
class LeagueRules;
class Nation;

// The club-side lookups of CTeam::CanSignPlayer, CTeam::IsEligiblePlayer, CPlayer::IsSignableBy and
// CPlayer::IsWillingToSignWith. The single checks take them anew for each call; a scan over many players (the
// computer's market scan) takes them once and passes them to each check, which gives the same answers as long as
// nothing changes the club's league, city or id, its league's rules or nation, the lists they are found in or the
// date while the facts are used. None of the checks writes any of these (the only write among them is a college
// player's stay, drawn into that player).
struct SigningClubFacts
{
    // A club with its league and rules and the age limits of CTeam::KiCheckPlayerMinMaxAge without the overage
    // count.
    struct Club
    {
        const CTeam* team = nullptr;
        const CLeague* league = nullptr;     // null: the club may sign nobody
        const LeagueRules* rules = nullptr;  // null: no age limits
        int minimumAge = 0;
        int maximumAge = 0;           // an overage place granted
        int maximumAgeNoOverage = 0;  // one less where the rules keep overage places

        void read(const CTeam* club);
        // CTeam::KiCheckPlayerMinMaxAge(player, overageGranted, false) for a player of that age by year.
        bool ageAllowed(int age, bool overageGranted) const
        {
            if (!rules)
                return true;
            return age >= minimumAge && age <= (overageGranted ? maximumAge : maximumAgeNoOverage);
        }
    };

    Club club;    // the signing club
    Club listed;  // the club its id finds in the list of clubs (IsSignableBy reads the club by id)
    const Nation* nation = nullptr;        // CTeam::GetNation
    const Continent* continent = nullptr;  // of that nation
    uint16_t foreignLimit = 99;            // the league's limit for a club of that nation (99: none)
    int currentYear = 0;                   // worldCurrentYear

    static SigningClubFacts of(const CTeam& team);
    // His age by year, as the age rules count it.
    int ageOf(const CPlayer& player) const;
};

// Whether the date lies in the summer window, 23 June to 31 August of its year, both days included: the only days a
// league whose relation opens its players inside the window (RELATION_SIGNING_WINDOW, or a transfer fee) lets a club
// sign one under contract there.
bool inSummerSigningWindow(const QDate& date);
// The window's first and last days in the year.
QDate summerSigningWindowOpens(int year);
QDate summerSigningWindowCloses(int year);
