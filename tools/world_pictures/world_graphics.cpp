// The open world's pictures (logos, uniforms, trophies, awards) under the game's "graphics" folder.

// Every file takes the name the program looks it up by.
#include "picture_drawing.h"
#include "world_pictures.h"

#include "foundation/globals.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QSet>

namespace world_pictures {

namespace {

// Deep plate colours for leagues, which carry no colours of their own.
const QColor kLeaguePlates[] = {QColor(0x0f, 0x2a, 0x52), QColor(0x6e, 0x12, 0x1e), QColor(0x12, 0x4a, 0x34),
                                QColor(0x2c, 0x2f, 0x36), QColor(0x3a, 0x1f, 0x5c), QColor(0x0b, 0x4f, 0x6c)};
const QColor kLeagueDevices[] = {QColor(0xd9, 0xb1, 0x4a), QColor(0xf2, 0xf4, 0xf6), QColor(0xb8, 0xc2, 0xcc)};

// The record defaults of a club's five uniform colours: a club that still has them has no uniform colours of its
// own, and its jersey takes the club colours instead.
const QColor kRecordUniform[5] = {QColor("#FF0000"), QColor("#FFFFFF"), QColor("#FF0000"), QColor("#00FF00"),
                                  QColor("#000000")};

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

class GraphicsWriter
{
public:
    GraphicsWriter(const QDir& root, QString* error) : m_root(root), m_error(error) {}

    bool makeFolders()
    {
        for (const char* name : {"logo_leagues", "logo_teams", "award_pics", "trophy_pics", "jersey_pics", "helmet_pics"})
            if (!m_root.mkpath(QLatin1String(name)))
                return fail(m_error, QStringLiteral("Cannot make the picture folder %1")
                                         .arg(m_root.absoluteFilePath(QLatin1String(name))));
        return true;
    }

    // Writes the picture unless an earlier one of the world took its file name (the first keeps it).
    bool write(const char* folder, const QString& fileName, const QImage& image)
    {
        const QString path = m_root.filePath(QLatin1String(folder) + QLatin1Char('/') + fileName);
        if (fileName.isEmpty() || m_written.contains(path))
            return true;
        m_written.insert(path);
        return savePng(image, path, m_error);
    }

    bool leagues()
    {
        for (const CLeague* league : qAsConst(g_LeagueList)) {
            if (!league)
                continue;
            QString logoName;
            league->GetLogoFileName(logoName, false);
            if (logoName.isEmpty())
                continue;
            NameSeed seed(logoName + QStringLiteral("/league"));
            const QColor plate = kLeaguePlates[seed.below(6)];
            const QColor device = kLeagueDevices[seed.below(3)];
            if (!write("logo_leagues", logoName + QStringLiteral(".png"), composeLogo(pairForName(logoName), plate, device)) ||
                !write("trophy_pics", logoName + QStringLiteral("_po_trophy.png"), drawPlayoffTrophy(logoName, false)))
                return false;
        }
        return write("trophy_pics", QStringLiteral("po_trophy.png"), drawPlayoffTrophy(QString(), true));
    }

    bool awards()
    {
        // The file names come from the award record, so the pictures are found by the names it looks up.
        QSet<QString> done;
        for (int code = 0; code <= AWARDS_TYPE_POSTSEASON_ROOKIE_RW; ++code) {
            Award award;
            award.m_nType = uint16_t(code);
            const QString name = award.GetPictureFileName(nullptr, false);
            if (name.isEmpty() || done.contains(name))
                continue;
            done.insert(name);
            if (!write("award_pics", name, drawAwardPicture(code)))
                return false;
        }
        return write("award_pics", QStringLiteral("award_asg.png"), drawAwardPicture(-1));
    }

    bool teams(const QList<CTeam*>& list)
    {
        for (const CTeam* team : list) {
            if (!team)
                continue;
            QString logoName;
            team->GetLogoFileName(logoName, false);
            if (logoName.isEmpty())
                continue;
            NameSeed seed(logoName + QStringLiteral("/club"));
            const QColor plate = validOr(team->GetPrimaryColor(), kLeaguePlates[seed.below(6)]);
            QColor device = validOr(team->GetSecondaryColor(), contrastOn(plate));
            // "#FEFEF4" marks an unset colour.
            if (device.name().compare(QLatin1String("#fefef4"), Qt::CaseInsensitive) == 0 || tooClose(device, plate))
                device = contrastOn(plate);
            // A pale plate would lose its rim on light screens: the darker colour takes the plate.
            const bool swap = qGray(plate.rgb()) > 200 && qGray(device.rgb()) < qGray(plate.rgb());
            const QImage logo = composeLogo(pairForName(logoName), swap ? device : plate, swap ? plate : device);
            if (!write("logo_teams", logoName + QStringLiteral(".png"), logo))
                return false;

            QColor uniform[5];
            bool recordDefaults = true;
            for (int n = 0; n < 5; ++n) {
                uniform[n] = team->GetDefaultUniformColor(n + 1);
                recordDefaults = recordDefaults && uniform[n].isValid() && uniform[n].rgb() == kRecordUniform[n].rgb();
            }
            if (recordDefaults || !uniform[2].isValid()) {
                const QColor trim = validOr(team->GetTextColor(), contrastOn(device));
                uniform[0] = plate;
                uniform[1] = device;
                uniform[2] = plate;
                uniform[3] = device;
                uniform[4] = tooClose(trim, device) ? contrastOn(device) : trim;
            }
            const QColor helmetMain = validOr(uniform[0], plate);
            const QColor helmetSecond = validOr(uniform[1], device);
            if (!write("jersey_pics", team->GetJerseyFileName(true),
                       drawJersey(uniform[2], uniform[3], uniform[4], logo, logoName)))
                return false;
            if (!write("jersey_pics", team->GetJacketFileName(), drawJacket(helmetMain, helmetSecond)) ||
                !write("helmet_pics", team->GetCapFileName(), drawCap(helmetMain, helmetSecond, logo)))
                return false;
            for (const bool goalie : {false, true}) {
                if (!write("helmet_pics", team->GetHelmetFileName(true, false, false, goalie),
                           drawHelmet(helmetMain, helmetSecond, goalie, logoName)) ||
                    // The away helmet: white, trimmed in the home colour.
                    !write("helmet_pics", team->GetHelmetFileName(true, false, true, goalie),
                           drawHelmet(QColor(0xf4, 0xf5, 0xf7), helmetMain, goalie, logoName)))
                    return false;
            }
        }
        return true;
    }

private:
    QDir m_root;
    QString* m_error;
    QSet<QString> m_written;
};

}  // namespace

bool writeWorldGraphics(const QString& graphicsFolder, QString* error)
{
    return writeWorldGraphics(graphicsFolder, error, g_TeamList);
}

bool writeWorldGraphics(const QString& graphicsFolder, QString* error, const QList<CTeam*>& clubs)
{
    QDir root(graphicsFolder);
    if (graphicsFolder.isEmpty() || !root.mkpath(QStringLiteral(".")))
        return fail(error, QStringLiteral("Cannot make the graphics folder %1").arg(graphicsFolder));
    GraphicsWriter writer(root, error);
    // Clubs first, then the national and All-Star teams: a name two teams share keeps the club's pictures.
    return writer.makeFolders() && writer.leagues() && writer.awards() && writer.teams(clubs) &&
           writer.teams(g_NationalTeamList) && writer.teams(g_AllStarTeamList);
}

}  // namespace world_pictures
