// DATABASE: loading league and team logos from the game's graphics folders, and random logos from the templates.
#include "database/database.h"

#include "foundation/trace_log.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "world/leagues/league.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFileInfo>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

const QString kPng = QStringLiteral(".png");
const QString kDefaultLeagueLogo = QStringLiteral("national_hockey_league.png");

// True when the folder holds a file "<baseName>_<something>.png". The base is compared as plain text so that
// brackets in a team's name cannot act as a wildcard.
bool hasSeasonVersions(const QDir& folder, const QString& baseName)
{
    const QString prefix = baseName + QLatin1Char('_');
    const QStringList files = folder.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& file : files)
        if (file.size() > prefix.size() + kPng.size() && file.startsWith(prefix, Qt::CaseInsensitive) &&
            file.endsWith(kPng, Qt::CaseInsensitive))
            return true;
    return false;
}

// A picture of a logo layer tinted like a colorize effect of full strength: the grey value of each pixel
// screened with the colour, the alpha kept.
QImage tinted(const QImage& layer, const QColor& colour)
{
    if (layer.isNull())
        return QImage();
    QImage image = layer.convertToFormat(QImage::Format_ARGB32);
    const int cr = colour.red();
    const int cg = colour.green();
    const int cb = colour.blue();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            const int grey = qGray(pixel);
            const auto screen = [grey](int c) { return 255 - (255 - grey) * (255 - c) / 255; };
            row[x] = qRgba(screen(cr), screen(cg), screen(cb), qAlpha(pixel));
        }
    }
    return image;
}

QString templateName(uint32_t pair, QChar layer)
{
    return QStringLiteral("logo_%1_%2.png").arg(pair, 4, 10, QLatin1Char('0')).arg(layer);
}

}  // namespace

bool DATABASE::LoadLogo(const QDir* folder, QImage*& cacheSlot, const QString& baseName, QImage& target,
                        bool allowFallback) const
{
    target = QImage();
    if (!folder)
        return false;
    QString fileName = baseName + kPng;
    if (hasSeasonVersions(*folder, baseName) && g_CSim && g_WorldState) {
        if (!findSeasonImage(fileName, *folder, int16_t(GetCurrentYear()), false))
            fileName = baseName + kPng;
    }
    // A damaged file reads as a null image, like a missing one.
    if (!target.load(folder->filePath(fileName))) {
        if (!allowFallback || !m_pLeagueLogoDir ||
            !target.load(m_pLeagueLogoDir->filePath(kDefaultLeagueLogo), "PNG")) {
            target = QImage();
            return false;
        }
    }
    if (g_LogoCacheMode != 0) {
        delete cacheSlot;
        cacheSlot = new QImage(target);
    }
    return true;
}

bool DATABASE::LoadLogo(const QDir* folder, std::unique_ptr<QImage>& cacheSlot, const QString& baseName,
                        QImage& target, bool allowFallback) const
{
    QImage* copy = nullptr;
    const bool loaded = LoadLogo(folder, copy, baseName, target, allowFallback);
    if (copy)
        cacheSlot.reset(copy);
    return loaded;
}

uint32_t DATABASE::LogoTemplatePair(uint32_t draw)
{
    // Dividing by 2^32 rather than by the largest draw keeps the largest draw on pair 100: there is no 101.
    return 1 + uint32_t(100.0 * double(draw) / 4294967296.0);
}

bool DATABASE::create_random_logo(const QDir* folder, const QString& fileName, const QColor& colour1,
                                  const QColor& colour2)
{
    QDir templates(baseFolder(DUDA_CUST_DATA));
    if (baseFolder(DUDA_CUST_DATA).isEmpty() || !templates.cd(QStringLiteral("logo_templates"))) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("create_random_logo - Could not open LOGO_TEMPLATES_FILE_PATH"));
        return false;
    }
    const uint32_t pair = LogoTemplatePair(g_Random.randInt());
    QImage logo = tinted(QImage(templates.filePath(templateName(pair, QLatin1Char('A')))), colour1);
    const QImage layerB = tinted(QImage(templates.filePath(templateName(pair, QLatin1Char('B')))), colour2);
    if (!logo.isNull() && !layerB.isNull()) {
        QPainter painter(&logo);
        painter.drawImage(logo.rect(), layerB, layerB.rect());
    }
    const QString path = folder ? QFileInfo(folder->filePath(fileName)).absoluteFilePath() : fileName;
    if (!folder || logo.isNull() || !logo.save(path, "png")) {
        if (g_trace_mode)
            writeTraceLine(QString(),
                           QStringLiteral("DATABASE::create_random_team_logo - could not save team logo! File name: %1")
                               .arg(path));
        return false;
    }
    return true;
}

bool DATABASE::create_random_league_logo(const CLeague* league)
{
    if (!league)
        return false;
    QString fileName;
    league->GetLogoFileName(fileName, true);
    return create_random_logo(m_pLeagueLogoDir, fileName, QColor(255, 255, 255), QColor(0, 0, 0));
}

bool DATABASE::create_random_team_logo(const CTeam* team)
{
    if (!team)
        return false;
    QString fileName;
    team->GetLogoFileName(fileName, true);
    QColor second = team->GetSecondaryColor();
    // "#FEFEF4" stands for an unset colour.
    if (second.name().compare(QLatin1String("#FEFEF4"), Qt::CaseInsensitive) == 0)
        second = QColor(0, 0, 0);
    second.setAlpha(255);
    return create_random_logo(m_pTeamLogoDir, fileName, QColor(255, 255, 255), second);
}
