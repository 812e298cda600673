// The league information sheet without widgets: its six boxes of caption and value rows and what each value shows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

class CLeague;

// The six boxes in the sheet's order (three columns of two).
enum LeagueInfoSheetBox
{
    LEAGUE_SHEET_INFO = 0,
    LEAGUE_SHEET_ROSTER_RULES = 1,
    LEAGUE_SHEET_CONTRACT_RULES = 2,
    LEAGUE_SHEET_LEAGUE_RULES = 3,
    LEAGUE_SHEET_GAME_RULES = 4,
    LEAGUE_SHEET_PLAYOFF_RULES = 5,
};
const char* leagueInfoSheetBoxTitle(int box);

struct LeagueInfoSheetRow
{
    int box;
    int row;              // 0 the first row of its box
    const char* caption;  // untranslated
    const char* object;   // the value label's object name
};
// Every row of the sheet, box by box.
const QList<LeagueInfoSheetRow>& leagueInfoSheetRows();

// The value of every row by its object name. A league that is missing gives "-" everywhere; missing rules give
// "-" in the rules rows; the playoffs row without running playoffs shows "-".
QMap<QString, QString> leagueInfoSheetValues(const CLeague* league);
