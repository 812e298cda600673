// The skin's style sheet and its sub-button style templates.
#include "services/skin_style.h"

#include "foundation/trace_log.h"
#include "foundation/settings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

const char* const kSkinFontName = "Roboto";

QString fillSkinPlaceholders(QString text, const QString& skinFolder)
{
    text.replace(QStringLiteral("[%SKINPATH]"), skinFolder, Qt::CaseInsensitive);
    text.replace(QStringLiteral("[%FONTNAME]"), QLatin1String(kSkinFontName), Qt::CaseInsensitive);
    return text;
}

QString loadStyleSheet(const QString& skinFolder)
{
    QFile file(QDir(skinFolder).filePath(QStringLiteral("default.qss")));
    if (!file.exists()) {
        writeTraceLine(QString(), QStringLiteral("ERROR: could not find styleset file default.qss in skin folder!"));
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        writeTraceLine(QString(), QStringLiteral("ERROR: could not open styleset file default.qss from skin folder!"));
        return QString();
    }
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString path = QDir(skinFolder).absolutePath();
    writeTraceLine(QString(), path);
    writeTraceLine(QString(), QLatin1String(kSkinFontName));
    return fillSkinPlaceholders(QString::fromLatin1(bytes), path);
}

bool readSubButtonFile(const QString& skinFolder)
{
    if (!g_CSettings)
        return false;
    QFile file(QDir(skinFolder).filePath(QStringLiteral("sub_buttons.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines.append(in.readLine());
    g_CSettings->SetStyleTexts(lines);
    const QString path = QDir(skinFolder).absolutePath();
    CSettings& s = *g_CSettings;
    for (QString* t : {&s.style_normal, &s.style_active, &s.style_normal_no_team, &s.style_active_no_team,
                       &s.style_disabled, &s.style_playertable_header_team_color, &s.style_playertable_header_normal,
                       &s.style_table_header_team_color, &s.style_table_header_normal, &s.style_upper_area_menu_quick,
                       &s.style_upper_area_menu_button, &s.style_upper_area_menu, &s.style_header_team_color,
                       &s.style_finish_today_button})
        *t = fillSkinPlaceholders(*t, path);
    return true;
}
