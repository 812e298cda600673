// File and folder utilities.
#include "foundation/file_utils.h"

#include "foundation/version.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>

QString fileBaseName(const QString& path)
{
    const int start = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))) + 1;
    const int dot = path.indexOf(QLatin1Char('.'), start);
    const int end = dot < 0 ? path.size() : dot;
    return path.mid(start, end - start);
}

namespace {

// Walks the comma-separated items of an 8-bit text; the item after the last comma is handed over too, even empty,
// so each caller decides whether it counts.
template <typename OnItem, typename OnLast>
void walkCommaItems(const char* text, OnItem onItem, OnLast onLast)
{
    if (!text)
        return;
    const QString all = QString::fromLocal8Bit(text);
    QString item;
    for (const QChar ch : all) {
        if (ch == QLatin1Char(',')) {
            onItem(item);
            item.clear();
        } else {
            item.append(ch);
        }
    }
    onLast(item);
}

}  // namespace

void parseIntegerList(const char* text, QList<int32_t>& list)
{
    const auto append = [&list](const QString& item) { list.append(item.simplified().toInt()); };
    walkCommaItems(text, append, [&](const QString& item) {
        if (!item.isEmpty())
            append(item);
    });
}

void parseTextList(const char* text, QStringList& list)
{
    walkCommaItems(
        text, [&list](const QString& item) { list.append(item); },
        [&list](const QString& item) {
            if (!item.isEmpty())
                list.append(item);
        });
}

QString aboutText()
{
    return QStringLiteral("Rinkvale Version %1%2, %3")
        .arg(versionText(), QString(),
             QStringLiteral("Copyright (C) the Rinkvale developers. All rights reserved."));
}

bool fileExists(const QString& name, const QDir& folder)
{
    return QFileInfo::exists(folder.filePath(name));
}

namespace {

bool allDigits(const QString& text, int from, int to)
{
    for (int i = from; i <= to; ++i) {
        const QChar ch = text.at(i);
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The best candidate so far; the score and the greatest earlier first season carry over between the passes.
struct SeasonImageChoice {
    QString fileName;
    int bestScore = 0;
    int greatestEarlierSeason = 0;
};

// Scores one file whose name begins with base; rest is what lies between base and the extension.
void scoreSeasonImage(const QString& fileName, const QString& rest, int season, int bonus, SeasonImageChoice& choice)
{
    const int n = rest.size();
    const QChar underscore = QLatin1Char('_');
    int score = 0;
    if (n == 10 || (n > 10 && rest.at(10) == underscore)) {
        // A season range "_YYYY-ZZZZ" that covers the season.
        if (rest.at(0) == underscore && rest.at(5) == QLatin1Char('-') && allDigits(rest, 1, 4) &&
            allDigits(rest, 6, 9)) {
            const int first = rest.midRef(1, 4).toInt();
            const int last = rest.midRef(6, 4).toInt();
            if (last >= season) {
                if (first == season)
                    score = 32;
                else if (first < season)
                    score = 30;
            }
        }
    } else if (n == 5 || (n > 5 && rest.at(5) == underscore)) {
        // A first season "_YYYY": the very season, or else the latest season before it.
        if (rest.at(0) == underscore && allDigits(rest, 1, 4)) {
            const int first = rest.midRef(1, 4).toInt();
            if (first == season) {
                score = 34;
            } else if (first < season) {
                const int earlierScore = 20 + bonus;
                if (choice.bestScore <= earlierScore && first > choice.greatestEarlierSeason) {
                    choice.greatestEarlierSeason = first;
                    choice.bestScore = earlierScore;
                    choice.fileName = fileName;
                }
                return;
            }
        }
    } else if (n == 0 || rest.at(0) == underscore) {
        score = 10;  // some other version of the image
    }
    // Among the versions of no season the image of the name itself comes first, whatever order the folder lists
    // them in: the jersey's cloth relief ("jersey_<club>_d.png") beside the jersey is no version of it.
    const bool plainTie = n == 0 && score + bonus == choice.bestScore;
    if (score > 0 && (score + bonus > choice.bestScore || plainTie)) {
        choice.bestScore = score + bonus;
        choice.fileName = fileName;
    }
}

}  // namespace

bool findSeasonImage(QString& name, const QDir& folder, int16_t season, bool away)
{
    const QString awaySuffix = QStringLiteral("_away");
    SeasonImageChoice choice;
    const int passes = away ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        QString base = fileBaseName(name);
        if (pass == 0 && away && base.endsWith(awaySuffix, Qt::CaseInsensitive))
            base.chop(awaySuffix.size());
        // The prefix is compared as plain text rather than used as a wildcard pattern, so brackets in a team's
        // file name cannot widen the match.
        const QStringList entries = folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
        for (const QString& fileName : entries) {
            if (!fileName.startsWith(base, Qt::CaseInsensitive))
                continue;
            const QString suffix = QFileInfo(fileName).completeSuffix();
            if (suffix != QLatin1String("png") && suffix != QLatin1String("jpg"))
                continue;
            QString rest = fileName.mid(base.size());
            rest.chop(4);
            scoreSeasonImage(fileName, rest, season, pass, choice);
        }
    }
    if (choice.bestScore <= 0)
        return false;
    name = choice.fileName;
    return true;
}

bool replaceFileCopy(const QDir& sourceFolder, const QString& sourceName, const QDir& targetFolder,
                     const QString& targetName)
{
    const QString target = targetFolder.filePath(targetName);
    if (QFileInfo(target).isFile())
        QFile::remove(target);
    return QFile::copy(sourceFolder.filePath(sourceName), target);
}

void parseNumberRuns(const QString& text, int32_t& r1, int32_t& r2, int32_t& r3, int32_t& r4)
{
    int32_t* const results[] = {&r1, &r2, &r3, &r4};
    for (int32_t* r : results)
        *r = -1;
    int stored = 0;
    QString run;
    // The end of the text closes a run like any other character, so "hair_3_12" gives 3 and 12 as
    // "hair_3_12.png" does.
    for (int i = 0; i <= text.size() && stored < 4; ++i) {
        const QChar ch = i < text.size() ? text.at(i) : QChar();
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            run.append(ch);
        } else if (!run.isEmpty()) {
            *results[stored++] = run.toInt();
            run.clear();
        }
    }
}

void capitalizeLetterRuns(QString& text)
{
    bool afterLetter = false;
    for (QChar& ch : text) {
        const bool letter = ch.isLetter();
        if (letter && !afterLetter)
            ch = ch.toUpper();
        afterLetter = letter;
    }
}

bool enterOrCreateFolder(QDir& folder, const QString& name, bool create)
{
    if (folder.cd(name))
        return true;
    return create && folder.mkdir(name) && folder.cd(name);
}

QString fileSizeToString(int32_t size)
{
    if (size <= 0)
        return QStringLiteral("0 byte");
    if (size < 1024)
        return QStringLiteral("%1 bytes").arg(size);
    const int32_t kilobytes = size / 1024;
    if (kilobytes < 1024)
        return QStringLiteral("%1 KB").arg(double(kilobytes), 0, 'f', 2);
    const double megabytes = kilobytes / 1024.0;
    if (megabytes < 1024.0)
        return QStringLiteral("%1 MB").arg(megabytes, 0, 'f', 2);
    return QStringLiteral("%1 GB").arg(megabytes / 1024.0, 0, 'f', 2);
}

bool writeFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The explicit flush matters: a write error that first shows when the buffer is flushed inside commit() is not
    // reported by it, and the cut file would replace the whole one.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;  // what was written aside is discarded with the file object
    return file.commit();
}

QString keepDamagedFile(const QString& path, bool move)
{
    const QString aside = path + QStringLiteral(".damaged");
    if (QFile::exists(aside) && !QFile::remove(aside))
        return QString();
    const bool kept = move ? QFile::rename(path, aside) : QFile::copy(path, aside);
    return kept ? aside : QString();
}

QString sanitizeFileName(const QString& text)
{
    static const QString unsafe = QStringLiteral(" \"'/\\:*?<>|&,\r\n\t");
    QString result = text.toLower().trimmed();
    for (QChar& ch : result) {
        if (unsafe.contains(ch))
            ch = QLatin1Char('_');
    }
    return result;
}

bool isSafeFolderName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            return false;
    }
    // A name ending in a dot or a blank is cut to another name by some file systems and cannot be opened.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    // Most file systems hold at most 255 bytes in one name.
    return name.toUtf8().size() <= kMaxFolderNameBytes;
}
