// Award stream, table accessors, link text, picture and the award set of a new league.
#include "world/leagues/award.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/leagues/league.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtGui/QImage>

namespace {

// A table goes out as its row counter, its value count and then the values, so two rows write 2, 8
// and eight numbers. The count could be derived from the counter; storing both lets readTable
// compare them.
void writeTable(QDataStream& out, int32_t rows, const QList<int32_t>& values)
{
    out << rows << int32_t(values.size());
    for (int32_t value : values)
        out << value;
}

// A table whose value count is not four times its row counter is damaged: the accessors rely on it.
bool readTable(QDataStream& in, int32_t& rows, QList<int32_t>& values)
{
    int32_t readRows = 0;
    in >> readRows;
    const int32_t count = readCount(in, 4);
    if (!streamOk(in))
        return false;
    // The product is taken in 64 bits, since a damaged counter of 2000000000 times four would
    // overflow 32. Three rows must come with exactly twelve values; a mismatch also marks the
    // stream itself as corrupt, so the failure stays visible on it after the return.
    if (readRows < 0 || int64_t(readRows) * Award::kRowValues != count) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // The values gather in a local list and reach the caller's table only once the whole block was
    // read, so a stream that ends early leaves the counter and the values in step.
    QList<int32_t> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t value = 0;
        in >> value;
        read.append(value);
    }
    if (!streamOk(in))
        return false;
    // Counter and list grow together: an award that already has two rows and reads three more ends
    // with five rows and twenty values.
    rows += readRows;
    values.append(read);
    return true;
}

int32_t tableValue(const QList<int32_t>& values, uint16_t row, uint16_t column)
{
    // The column is checked apart from the index, since column 5 of row 0 would otherwise land on
    // column 1 of row 1. QList::value gives the 0 for a row past the end.
    const int index = int(row) * Award::kRowValues + column;
    return column < Award::kRowValues ? values.value(index, 0) : 0;
}

}  // namespace

bool Award::Save(QDataStream& out) const
{
    // This sequence is the file format and Load reads it back in the same order. A field added
    // later goes to the end and needs its own file version, as the playoff-end flag has.
    out << m_sName << m_sShortName << m_nType << m_bSecondaryFlag << m_bEnabled;
    writeTable(out, m_iWinnerRows, m_lWinners);
    writeTable(out, m_iNomineeRows, m_lNominees);
    out << m_bDecideAtPlayoffEnd;
    return streamOk(out);
}

bool Award::Load(QDataStream& in, int32_t leaguesFileVersion)
{
    in >> m_sName >> m_sShortName >> m_nType >> m_bSecondaryFlag >> m_bEnabled;
    // A failed block skips those behind it, but what was read before stays in the award, so after
    // false the caller holds a partly filled object.
    bool ok = streamOk(in) && readTable(in, m_iWinnerRows, m_lWinners);
    if (ok && leaguesFileVersion >= kNomineesFileVersion)
        ok = readTable(in, m_iNomineeRows, m_lNominees);
    // Set ahead of the version check, so a file older than version 8 gives true even if the object
    // held false before.
    m_bDecideAtPlayoffEnd = true;
    if (ok && leaguesFileVersion >= kPlayoffEndFileVersion) {
        in >> m_bDecideAtPlayoffEnd;
        ok = streamOk(in);
    }
    if (!ok && g_trace_mode)
        writeTraceLine(QStringLiteral("Award::Load"), QStringLiteral("damaged or cut-short award \"%1\"").arg(m_sName));
    return ok;
}

int32_t Award::GetWinnerValue(uint16_t row, uint16_t column) const
{
    return tableValue(m_lWinners, row, column);
}

int32_t Award::GetNomineeValue(uint16_t row, uint16_t column) const
{
    return tableValue(m_lNominees, row, column);
}

void Award::AddWinner(int32_t seasonYear, int32_t personId)
{
    // Column 1 is the year awardHasWinners looks for, column 2 the person and the last 0 the row
    // kind that isPastWinner accepts. Values and counter must change together, or the next Load
    // refuses the table.
    m_lWinners << -1 << seasonYear << personId << 0;
    ++m_iWinnerRows;
}

void Award::AddNominee(int32_t seasonYear, int32_t personId)
{
    m_lNominees << -1 << seasonYear << personId << 0;
    ++m_iNomineeRows;
}

QString Award::GetLinkHtml() const
{
    return QStringLiteral("<a href=award#%1 style=\"color: #3EC6EF;text-decoration:none;\">").arg(m_nType) + m_sName +
           QStringLiteral("</a>");
}

QString Award::GetPictureFileName(const CLeague* league, bool withLeaguePrefix) const
{
    QString file;
    switch (m_nType) {
    case AWARDS_TYPE_MVP: file = QStringLiteral("award_mvp.png"); break;
    case AWARDS_TYPE_PLAYOFF_MVP: file = QStringLiteral("award_playoff_mvp.png"); break;
    case AWARDS_TYPE_BEST_GOALIE: file = QStringLiteral("award_best_goalie.png"); break;
    case AWARDS_TYPE_BEST_DEF: file = QStringLiteral("award_best_defender.png"); break;
    case AWARDS_TYPE_BEST_ROOKIE: file = QStringLiteral("award_best_rookie.png"); break;
    case AWARDS_TYPE_BEST_GM: file = QStringLiteral("award_best_gm.png"); break;
    // These five kinds share one picture. Kinds that reach the default, such as the tournament
    // ones, leave the name empty.
    case AWARDS_TYPE_BEST_DEF_FORWARD:
    case AWARDS_TYPE_SPORTSMANSHIP:
    case AWARDS_TYPE_DEDICATION:
    case AWARDS_TYPE_LEADERSHIP:
    case AWARDS_TYPE_PLAYERS_MVP: file = QStringLiteral("award_best_defensive_forward.png"); break;
    case AWARDS_TYPE_GOALS: file = QStringLiteral("award_goals.png"); break;
    case AWARDS_TYPE_POINTS: file = QStringLiteral("award_points.png"); break;
    case AWARDS_TYPE_PLUS_MINUS: file = QStringLiteral("award_plusminus.png"); break;
    case AWARDS_TYPE_SAVE_PERC: file = QStringLiteral("award_save_percentage.png"); break;
    case AWARDS_TYPE_GOALS_AGAINST: file = QStringLiteral("award_goals_against.png"); break;
    default: break;
    }
    if (!withLeaguePrefix)
        return file;
    QString logo;
    if (league)
        league->GetLogoFileName(logo, false);
    return logo + QLatin1Char('_') + file;
}

namespace {

// The first of the names that loads as an image from "graphics/award_pics" of the game folder; empty when none.
QString findAwardPicture(const QString& gameFolderName, const QStringList& names)
{
    if (gameFolderName.isEmpty())
        return QString();
    const QString folder = baseFolder(DUDA_SAVEDGAMES);
    if (folder.isEmpty())
        return QString();
    const QDir pictures(QDir(folder).filePath(gameFolderName + QStringLiteral("/graphics/award_pics")));
    for (const QString& name : names) {
        const QString path = pictures.filePath(name);
        // The image is really decoded, so a file that exists but cannot be read is passed over and
        // the next name gets its turn.
        if (!QImage(path).isNull())
            return path;
    }
    return QString();
}

}  // namespace

QString Award::FindPictureFile(const CLeague* league, const QString& gameFolderName) const
{
    // The plain name is tested because the prefixed one is never empty: a kind without a picture
    // would still give the logo name and an underscore.
    const QString plain = GetPictureFileName(league, false);
    if (plain.isEmpty())
        return QString();
    return findAwardPicture(gameFolderName, {GetPictureFileName(league, true), plain});
}

QString Award::FindAllStarPictureFile(const QString& gameFolderName)
{
    return findAwardPicture(gameFolderName, {QStringLiteral("award_asg.png")});
}

namespace {

// Names and short names of the league kinds 0-15, by code.
const char* const kLeagueAwardNames[][2] = {
    {"MVP", "MVP"},
    {"Playoff MVP", "Playoff MVP"},
    {"Goalie of the Year", "Best Goalie"},
    {"Defenceman of the Year", "Best Defenceman"},
    {"Rookie of the Year", "Best Rookie"},
    {"GM of the Year", "Best GM"},
    {"Best Defensive Forward Award", "Best Def. Forward"},
    {"Goal Scorer Award", "Most Goals"},
    {"Points Award", "Most Points"},
    {"Plus-Minus Award", "Highest Plus-Minus"},
    {"Save Percentage Award", "Highest Save Pct."},
    {"Goals Against Award", "Least Goals Against"},
    {"Sportsmanship Award", "Sportsmanship Award"},
    {"Dedication Award", "Dedication Award"},
    {"Leadership Award", "Leadership Award"},
    {"Player's MVP Award", "Player's MVP Award"},
};

// The code indexes the name table unchecked, so count may be 16 at most, and the table rows must
// stay in AWARDS_TYPE order because the row number becomes the type.
QList<Award*> createLeagueAwards(uint16_t count)
{
    QList<Award*> awards;
    for (uint16_t code = 0; code < count; ++code) {
        Award* award = new Award;
        award->m_nType = code;
        award->m_sName = QString::fromLatin1(kLeagueAwardNames[code][0]);
        award->m_sShortName = QString::fromLatin1(kLeagueAwardNames[code][1]);
        awards.append(award);
    }
    return awards;
}

}  // namespace

QList<Award*> createStandardLeagueAwards()
{
    return createLeagueAwards(12);
}

QList<Award*> createSeasonLeagueAwards()
{
    QList<Award*> awards = createLeagueAwards(16);
    for (Award* award : qAsConst(awards))
        if (award->m_nType == AWARDS_TYPE_PLAYOFF_MVP || award->m_nType == AWARDS_TYPE_BEST_GM)
            award->m_bSecondaryFlag = false;
    return awards;
}
