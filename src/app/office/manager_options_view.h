// The manager options page's rules without widgets: which of the club task settings may be changed, the news
// subscription rows, the add-subscription dialog's lists and the profile's texts. The settings themselves are
// written by the manager's commands (commands/manager_options.h).
#pragma once

#include "commands/manager_options.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPersonal;

// Whether the setting may be changed: training and lineups not by a general manager without the coach's job;
// lineups, roster moves, transactions, trades and draft not in a historical challenge.
bool taskSettingOpen(const CPersonal& manager, ClubTask task, bool historicalChallenge);

// One news subscription row of the options page.
struct SubscriptionRow
{
    int kind = 0;  // 0 league, 1 club, 2 tournament
    int32_t id = -1;
    QString name;
};
// Leagues, then clubs, then tournaments, each in list order; entries naming nothing are left out (and kept).
QVector<SubscriptionRow> subscriptionRows(const CPersonal& manager);

// The league, club or tournament lists of the add-subscription dialog: playable leagues by name, a league's
// active clubs by name, the national-team tournaments once each (their season key) by name.
struct SubscriptionChoice
{
    int32_t id = -1;
    QString name;
};
QVector<SubscriptionChoice> subscribableLeagues();
QVector<SubscriptionChoice> subscribableClubs(int32_t leagueId);
QVector<SubscriptionChoice> subscribableTournaments();

// The profile's texts.
struct ManagerProfile
{
    QString firstName;
    QString lastName;
    QString nickName;
    QString birth;  // "<date> (Age n)"
    QString nationality;
    QString team;  // "Unemployed" without a club
};
ManagerProfile managerProfile(const CPersonal& manager);
