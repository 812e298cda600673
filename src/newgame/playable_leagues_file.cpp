// A world's own table of coupled and locked leagues, read from its folder.
#include "newgame/playable_leagues.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>

namespace PlayableLeagues
{
namespace
{
// The abbreviations of one field; false when one is empty.
bool splitAbbreviations(const QString& field, QStringList& out)
{
    // Emptied first, so parts from an earlier use don't mix in; after a false return it still
    // holds the parts before the empty one.
    out.clear();
    for (const QString& part : field.split(QLatin1Char('|'))) {
        const QString abbreviation = part.trimmed();
        // split() keeps empty parts, so "A||B", a trailing bar and a blank field all end here and
        // refuse the row.
        if (abbreviation.isEmpty())
            return false;
        out.append(abbreviation);
    }
    return true;
}

// One rule line into the table; an empty text, or the reason the line is refused.
QString readRule(const QString& line, Couplings& table)
{
    // split() gives at least one part even without a comma, so takeFirst() below has a kind to
    // take. "on, A|B, C" becomes the kind "on" and the fields "A|B" and "C".
    QStringList fields = line.split(QLatin1Char(','));
    for (QString& field : fields)
        field = field.trimmed();
    const QString kind = fields.takeFirst();
    if (kind == QLatin1String("locked") || kind == QLatin1String("together")) {
        if (fields.isEmpty() || fields.contains(QString()))
            return QStringLiteral("an empty abbreviation");
        if (kind == QLatin1String("locked")) {
            table.locked.append(fields);
        } else {
            if (fields.size() < 2)
                return QStringLiteral("a group needs two leagues or more");
            table.together.append(fields);
        }
        return QString();
    }
    if (kind == QLatin1String("on") || kind == QLatin1String("off")) {
        CouplingRow row;
        row.selected = kind == QLatin1String("on");
        // The count is tested first because at(0) and at(1) need both fields to exist. The row
        // joins the table after both have split, so a refused line adds no half row.
        if (fields.size() != 2 || !splitAbbreviations(fields.at(0), row.triggers) ||
            !splitAbbreviations(fields.at(1), row.follow))
            return QStringLiteral("a row needs the leagues switched and the leagues that follow");
        table.rows.append(row);
        return QString();
    }
    return QStringLiteral("\"%1\" is not a kind of rule").arg(kind);
}

}  // namespace

bool readCouplings(const QString& path, Couplings& out, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1 cannot be read").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Rules gather in a local table and reach `out` after the last line, so a refused file leaves
    // the caller's table as it was.
    Couplings table;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before blank and comment lines are skipped, so the number in the message matches
        // the line in an editor.
        ++number;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString reason = readRule(line, table);
        if (!reason.isEmpty()) {
            error = QStringLiteral("%1, line %2: %3").arg(QFileInfo(path).fileName()).arg(number).arg(reason);
            return false;
        }
    }
    out = table;
    return true;
}

bool worldCouplings(const QString& folder, Couplings& out, QString& error)
{
    const QString path = QDir(folder).filePath(QLatin1String(kCouplingsFileName));
    if (QFileInfo::exists(path) && readCouplings(path, out, error))
        return true;
    out = defaultCouplings();
    // True without a file, since the defaults are then the normal result. False when the file was
    // refused: `error` has the reason and `out` holds the defaults.
    return !QFileInfo::exists(path);
}

}  // namespace PlayableLeagues
