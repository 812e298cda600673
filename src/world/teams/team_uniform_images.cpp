// CTeam: the file names of the uniform pictures and loading the jersey and helmet pictures of the open game.
#include "world/teams/team.h"

#include "database/database.h"
#include "foundation/file_utils.h"

#include <QtGui/QImage>

namespace {

// The pictures the last jersey, skater helmet and goalie helmet were loaded into.
QImage& sharedJersey()
{
    static QImage image;
    return image;
}

QImage& sharedHelmet()
{
    static QImage image;
    return image;
}

QImage& sharedGoalieHelmet()
{
    static QImage image;
    return image;
}

const QString kPng = QStringLiteral(".png");

// The face renderer and the team edit screen find the files by these names, so the cleaning must stay the
// one the team logo uses.
QString uniformFileName(const QString& prefix, const QString& teamPart, const QString& suffix, bool withExtension)
{
    QString text = prefix + teamPart + suffix;
    text.replace(QLatin1Char('.'), QLatin1Char('_'));
    text = sanitizeFileName(text);
    if (withExtension)
        text += kPng;
    return text;
}

// The name followed by the nickname, when there is one.
QString nameAndNickname(const CTeam& team)
{
    return team.nickname.isEmpty() ? team.name : team.name + QLatin1Char(' ') + team.nickname;
}

enum UniformPixmap { kJerseyPixmap = 0, kHelmetPixmap = 1, kGoalieHelmetPixmap = 2 };

}  // namespace

QString CTeam::GetJacketFileName() const
{
    return uniformFileName(QStringLiteral("jacket_"), nameAndNickname(*this), QString(), true);
}

QString CTeam::GetJerseyFileName(bool withExtension) const
{
    return uniformFileName(QStringLiteral("jersey_"), nameAndNickname(*this), QString(), withExtension);
}

QString CTeam::GetCapFileName() const
{
    return uniformFileName(QStringLiteral("cap_"), nameAndNickname(*this), QString(), true);
}

QString CTeam::GetHelmetFileName(bool withExtension, bool nicknameOnly, bool away, bool goalie) const
{
    return uniformFileName(goalie ? QStringLiteral("helmet_g_") : QStringLiteral("helmet_"),
                           nicknameOnly ? nickname : nameAndNickname(*this),
                           away ? QStringLiteral("_away") : QString(), withExtension);
}

bool CTeam::LoadJerseyImage()
{
    if (!g_DATABASE || !g_DATABASE->m_pJerseyPicsDir)
        return false;
    return g_DATABASE->LoadLogo(g_DATABASE->m_pJerseyPicsDir, uniformPixmaps[kJerseyPixmap], GetJerseyFileName(false),
                                sharedJersey(), false);
}

bool CTeam::LoadHelmetImage()
{
    if (!g_DATABASE || !g_DATABASE->m_pHelmetPicsDir)
        return false;
    return g_DATABASE->LoadLogo(g_DATABASE->m_pHelmetPicsDir, uniformPixmaps[kHelmetPixmap],
                                GetHelmetFileName(false, false, false, false), sharedHelmet(), false);
}

bool CTeam::LoadGoalieHelmetImage()
{
    if (!g_DATABASE || !g_DATABASE->m_pHelmetPicsDir)
        return false;
    return g_DATABASE->LoadLogo(g_DATABASE->m_pHelmetPicsDir, uniformPixmaps[kGoalieHelmetPixmap],
                                GetHelmetFileName(false, false, false, true), sharedGoalieHelmet(), false);
}

namespace {

// The three gets differ only in their slot, their load and their shared picture.
bool getUniformImage(std::unique_ptr<QImage>& slot, bool (CTeam::*load)(), CTeam& team, const QImage& shared,
                     QImage& out)
{
    bool loaded = false;
    if (!slot)
        loaded = (team.*load)();
    if (slot) {
        out = *slot;
        return true;
    }
    out = shared;
    return loaded;
}

}  // namespace

bool CTeam::GetJerseyImage(QImage& out)
{
    return getUniformImage(uniformPixmaps[kJerseyPixmap], &CTeam::LoadJerseyImage, *this, sharedJersey(), out);
}

bool CTeam::GetHelmetImage(QImage& out)
{
    return getUniformImage(uniformPixmaps[kHelmetPixmap], &CTeam::LoadHelmetImage, *this, sharedHelmet(), out);
}

bool CTeam::GetGoalieHelmetImage(QImage& out)
{
    return getUniformImage(uniformPixmaps[kGoalieHelmetPixmap], &CTeam::LoadGoalieHelmetImage, *this,
                           sharedGoalieHelmet(), out);
}

void CTeam::SetHelmetTemplate(int32_t templateId, bool away)
{
    if (away)
        storedInteger6 = templateId;
    else
        storedInteger5 = templateId;
}
