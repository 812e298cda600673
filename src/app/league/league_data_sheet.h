// A league's fact sheet without widgets: its info values, the five link lists and what a clicked link opens.
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <cstdint>

class CLeague;

struct LeagueDataSheet {
    // Info values; "-" for a league that is missing.
    QString name = QStringLiteral("-");
    QString abbreviation = QStringLiteral("-");
    QString championship = QStringLiteral("-");
    QString type = QStringLiteral("-");
    QString salaries[4] = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    // Link lists, one entry a line: conferences, divisions, teams (by full name), drafts, awards.
    QString conferences, divisions, teams, drafts, awards;
};
LeagueDataSheet leagueDataSheet(const CLeague* league);

// What a link of the sheet asks for.
struct LeagueDataLink {
    enum Kind { Nothing, TeamData, AwardsHistory, Standings, DraftLog };
    Kind kind = Nothing;
    int value = -1;  // the club's index, the award group, the standings grouping (1 conferences, 0 divisions), draft
};
LeagueDataLink leagueDataLink(const QString& link);

// The page of the league with that id on the outside player database; empty for an id of 0 or below or a site
// that is not a plain web address. The league files carry no such id yet, so the sheet's name opens nothing.
QUrl leagueDataWebPage(int32_t externalId);
