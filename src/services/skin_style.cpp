// The skin's style sheet and its sub-button style templates.
#include "services/skin_style.h"

#include "foundation/program_data_notices.h"
#include "foundation/trace_log.h"
#include "foundation/settings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <cstddef>

// The shipped sheet, built into the program (shipped_style_sheet.cpp, written at build time).
extern const char kShippedStyleSheet[];
extern const std::size_t kShippedStyleSheetSize;

const char* const kSkinFontName = "Roboto";

QString fillSkinPlaceholders(QString text, const QString& skinFolder)
{
    text.replace(QStringLiteral("[%SKINPATH]"), skinFolder, Qt::CaseInsensitive);
    text.replace(QStringLiteral("[%FONTNAME]"), QLatin1String(kSkinFontName), Qt::CaseInsensitive);
    return text;
}

bool isWholeStyleSheet(const QByteArray& bytes)
{
    int depth = 0;
    bool seenRule = false;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '/' && i + 1 < bytes.size() && bytes.at(i + 1) == '*') {
            const int end = bytes.indexOf("*/", i + 2);
            if (end < 0)
                return false;  // a comment that never ends swallows the rest of the sheet
            i = end + 1;
        } else if (c == '"' || c == '\'') {
            const int end = bytes.indexOf(c, i + 1);
            if (end < 0)
                return false;
            i = end;
        } else if (c == '{') {
            ++depth;
            seenRule = true;
        } else if (c == '}' && --depth < 0) {
            return false;
        }
    }
    return seenRule && depth == 0;
}

QString shippedStyleSheetText()
{
    return QString::fromLatin1(kShippedStyleSheet, int(kShippedStyleSheetSize));
}

QString loadStyleSheet(const QString& skinFolder)
{
    const QString path = QDir(skinFolder).absolutePath();
    QFile file(QDir(skinFolder).filePath(QStringLiteral("default.qss")));
    QString problem;
    QByteArray bytes;
    if (!file.exists()) {
        writeTraceLine(QString(), QStringLiteral("ERROR: could not find styleset file default.qss in skin folder!"));
        problem = QStringLiteral("The style sheet default.qss of the skin is missing");
    } else if (!file.open(QIODevice::ReadOnly)) {
        writeTraceLine(QString(), QStringLiteral("ERROR: could not open styleset file default.qss from skin folder!"));
        problem = QStringLiteral("The style sheet default.qss of the skin cannot be opened");
    } else {
        bytes = file.readAll();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        if (!isWholeStyleSheet(bytes))
            problem = QStringLiteral("The style sheet default.qss of the skin is damaged");
    }
    if (!problem.isEmpty()) {
        // Without a sheet the start screen is unstyled and hard to read: the one built into the program is used.
        writeTraceLine(QStringLiteral("Style sheet"), problem + QStringLiteral(": the program's own style sheet is used"));
        addProgramDataNotice(problem + QStringLiteral("; the program's own style sheet is used."));
        bytes = QByteArray(kShippedStyleSheet, int(kShippedStyleSheetSize));
    }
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
