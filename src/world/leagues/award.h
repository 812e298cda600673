// Award: one trophy of a league or tournament with its winners and nominees, its link and its picture.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;
class CLeague;

// Kind of award (Award::m_nType). 16 to 19 are tournament kinds, the rest league kinds.
enum AWARDS_TYPE : uint16_t {
    AWARDS_TYPE_MVP = 0,
    AWARDS_TYPE_PLAYOFF_MVP = 1,
    AWARDS_TYPE_BEST_GOALIE = 2,
    AWARDS_TYPE_BEST_DEF = 3,
    AWARDS_TYPE_BEST_ROOKIE = 4,
    AWARDS_TYPE_BEST_GM = 5,
    AWARDS_TYPE_BEST_DEF_FORWARD = 6,
    AWARDS_TYPE_GOALS = 7,
    AWARDS_TYPE_POINTS = 8,
    AWARDS_TYPE_PLUS_MINUS = 9,
    AWARDS_TYPE_SAVE_PERC = 10,
    AWARDS_TYPE_GOALS_AGAINST = 11,
    AWARDS_TYPE_SPORTSMANSHIP = 12,
    AWARDS_TYPE_DEDICATION = 13,
    AWARDS_TYPE_LEADERSHIP = 14,
    AWARDS_TYPE_PLAYERS_MVP = 15,
    AWARDS_TYPE_TOURNAMENT_MVP = 16,
    AWARDS_TYPE_TOURNAMENT_BEST_GOALIE = 17,
    AWARDS_TYPE_TOURNAMENT_BEST_DEF = 18,
    AWARDS_TYPE_TOURNAMENT_BEST_FORWARD = 19,
    AWARDS_TYPE_BEST_COACH = 20,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_G_1 = 21,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_1 = 22,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_1 = 23,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_C_1 = 24,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_1 = 25,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_G_2 = 26,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2 = 27,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_2 = 28,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_C_2 = 29,
    AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_2 = 30,
    AWARDS_TYPE_POSTSEASON_ROOKIE_G = 31,
    AWARDS_TYPE_POSTSEASON_ROOKIE_DEF = 32,
    AWARDS_TYPE_POSTSEASON_ROOKIE_LW = 33,
    AWARDS_TYPE_POSTSEASON_ROOKIE_C = 34,
    AWARDS_TYPE_POSTSEASON_ROOKIE_RW = 35
};

class Award
{
public:
    // The leagues-file version from which an award stores its nominees.
    static constexpr int32_t kNomineesFileVersion = 5;
    // The leagues-file version from which an award stores whether the league's playoff end decides it.
    static constexpr int32_t kPlayoffEndFileVersion = 8;
    static constexpr int kRowValues = 4;
    // The fewest bytes of an award in the stream (null names, empty tables).
    static constexpr int64_t kMinRecordBytes = 4 + 4 + 2 + 1 + 1 + 4 + 4 + 4 + 4;

    Award() = default;

    // --- Stream (inside "leagues.dat" and "tournaments.dat")
    // Appends the tables read; leaguesFileVersion (the version read at the head of "leagues.dat") decides
    // whether the nominee block is present. False when the stream ran short or a count was damaged (a count
    // that disagrees with its row counter, or more values than the stream holds).
    bool Load(QDataStream& in, int32_t leaguesFileVersion);
    bool Save(QDataStream& out) const;

    // --- Tables (rows of four: -1, season year, person id, row kind)
    // The value at row x 4 + column; 0 outside the table.
    int32_t GetWinnerValue(uint16_t row, uint16_t column) const;
    int32_t GetNomineeValue(uint16_t row, uint16_t column) const;
    void AddWinner(int32_t seasonYear, int32_t personId);
    void AddNominee(int32_t seasonYear, int32_t personId);

    // --- Link and picture
    // "<a href=award#" + type + style + name + "</a>".
    QString GetLinkHtml() const;
    // The picture file of the kind ("award_mvp.png" ...; empty when the kind has none), with the flag preceded
    // by the league's logo file name without extension and "_".
    QString GetPictureFileName(const CLeague* league, bool withLeaguePrefix) const;
    // The picture file in "graphics/award_pics" of the game folder (a folder name under the saved-games
    // folder) that loads as an image: the league-prefixed one first, then the plain one; empty when neither.
    QString FindPictureFile(const CLeague* league, const QString& gameFolderName) const;
    // The All-Star picture "award_asg.png" of the same folder (All-Star games and retired numbers); empty when it
    // does not load as an image.
    static QString FindAllStarPictureFile(const QString& gameFolderName);

    QString m_sName;
    QString m_sShortName;
    uint16_t m_nType = AWARDS_TYPE_MVP;
    int32_t m_iWinnerRows = 0;
    QList<int32_t> m_lWinners;
    int32_t m_iNomineeRows = 0;
    QList<int32_t> m_lNominees;
    bool m_bSecondaryFlag = true;
    bool m_bEnabled = true;
    // The end of the league's playoffs decides the award (with m_bEnabled). A file from before the flag decides
    // every enabled award there, as the program always did.
    bool m_bDecideAtPlayoffEnd = true;
};

// The twelve awards of a new league (codes 0-11 with their names), every one enabled; the caller owns them.
QList<Award*> createStandardLeagueAwards();
// The sixteen league awards (codes 0-15) a league of a built quick start gets, every one enabled; the first flag
// is cleared for "Playoff MVP" and "GM of the Year". The caller owns them.
QList<Award*> createSeasonLeagueAwards();
