// Team names, link texts and the logo file name.
#include "world/teams/team.h"

#include "foundation/file_utils.h"
#include "foundation/globals.h"


namespace {

const QString kLinkStyle = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none;\">");
// The %1 is filled with a colour in GetLinkText; the closing bracket ends the anchor tag that
// linkHead leaves open.
const QString kBoldLinkStyle = QStringLiteral(" style=\"color: %1;text-decoration:none;font-weight:bold\">");

QString linkHead(bool national, int32_t teamId)
{
    return (national ? QStringLiteral("<a href=nationalteam#") : QStringLiteral("<a href=team#")) + QString::number(teamId);
}

// A ring of three result buffers: a text stays valid until the same operation ran three more times.
struct TextRing
{
    QString buffers[3];
    int next = 0;
    QString& Take()
    {
        QString& buffer = buffers[next];
        next = (next + 1) % 3;
        return buffer;
    }
};

}  // namespace

QString CTeam::GetName(bool forceName) const
{
    return shownByNickname && !forceName ? nickname : name;
}

// A season of -1, or one without a record, gives the present names. The word order always follows
// the present nicknameFirst, even for a past season's names.
QString CTeam::GetFullName(int season) const
{
    QString usedName = name;
    QString usedNickname = nickname;
    if (season != -1)
        if (const TeamSeasonRecord* record = GetSeasonRecord(season)) {
            usedName = record->name;
            usedNickname = record->nickname;
        }
    if (usedNickname.isEmpty())
        return usedName;
    // Both values go into one arg call, so a percent sign with a digit inside a name is not taken
    // for a placeholder.
    return nicknameFirst ? QStringLiteral("%1 %2").arg(usedNickname, usedName)
                         : QStringLiteral("%1 %2").arg(usedName, usedNickname);
}

const QString& CTeam::GetLinkText(bool full, bool nicknameOnly, bool bold, bool national) const
{
    // This ring is shared by all teams but separate from the one in GetAbbreviationLinkText, so
    // the two kinds of text never overwrite each other.
    static TextRing ring;
    QString& text = ring.Take();
    text = linkHead(national, id);
    text += bold ? kBoldLinkStyle.arg(QStringLiteral("#FEFEF4")) : kLinkStyle;
    if (nicknameOnly) {
        text += nickname.isEmpty() ? name : nickname;
    } else if (nicknameFirst) {
        // The short form goes through GetName, so shownByNickname decides here; when the name
        // comes first, the short form is the plain name.
        if (full)
            text += nickname.isEmpty() ? name : nickname + QLatin1Char(' ') + name;
        else
            text += GetName(false);
    } else {
        text += name;
        if (full && !nickname.isEmpty())
            text += QLatin1Char(' ') + nickname;
    }
    text += QStringLiteral("</a>");
    return text;
}

const QString& CTeam::GetAbbreviationLinkText(bool national, int season) const
{
    static TextRing ring;
    QString& text = ring.Take();
    QString shown = displayAbbreviation;
    // Only the low 16 bits are tested: 0 means the present abbreviation, while -1 becomes 65535
    // and still looks for a record, unlike in GetFullName.
    if (uint16_t(season) != 0)
        if (const TeamSeasonRecord* record = GetSeasonRecord(season))
            if (!record->abbreviation.isEmpty())  // a record kept without one: the present abbreviation
                shown = record->abbreviation;
    text = linkHead(national, id) + kLinkStyle + shown + QStringLiteral("</a>");
    return text;
}

void CTeam::GetLogoFileName(QString& out, bool withExtension) const
{
    out = name;
    if (!nickname.isEmpty())
        out += QLatin1Char(' ') + nickname;
    // Dots go before the extension is added, so "St. Mary" enters sanitizeFileName as "St_ Mary"
    // and the dot of ".png" survives.
    out.replace(QLatin1Char('.'), QLatin1Char('_'));
    out = sanitizeFileName(out);
    if (withExtension)
        out += QStringLiteral(".png");
}
