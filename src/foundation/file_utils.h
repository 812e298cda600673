// File and folder utilities: file names, season-dependent images, comma-separated lists and the program banner.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDir;
class QStringList;

// The file name without folders and extension: "C:/data/logos/team_2005.png" gives "team_2005".
QString fileBaseName(const QString& path);

// Splits a comma-separated 8-bit text and appends each item, simplified, as a decimal integer (0 when it is not a
// number). An item after the last comma counts when it holds any character; a null text appends nothing.
void parseIntegerList(const char* text, QList<int32_t>& list);
// The same walk appending the items as they stand; an item after the last comma counts when it is not empty.
void parseTextList(const char* text, QStringList& list);

// The program banner: name, version and legal notice.
QString aboutText();

// True when the file system holds an entry of that name in the folder.
bool fileExists(const QString& name, const QDir& folder);

// Picks among the versions of an image in the folder ("team.png", "team_1990.png", "team_2000-2009.png", ...) the
// one that fits the season best; with away set an away version ("team_away...") beats the home one of the same
// kind. On success name becomes the chosen file name; otherwise it is left as it was.
bool findSeasonImage(QString& name, const QDir& folder, int16_t season, bool away);

// Removes the target file when it exists and copies the source over; the result of the copy.
bool replaceFileCopy(const QDir& sourceFolder, const QString& sourceName, const QDir& targetFolder,
                     const QString& targetName);

// The first four runs of decimal digits of the text, -1 for each run that is missing ("hair_3_12.png" gives 3, 12,
// -1, -1). A run that reaches the end of the text counts like one followed by another character.
void parseNumberRuns(const QString& text, int32_t& r1, int32_t& r2, int32_t& r3, int32_t& r4);

// Every letter that starts the text or follows a non-letter becomes upper case ("goatee short" -> "Goatee Short").
void capitalizeLetterRuns(QString& text);

// Moves the folder into its subfolder name, making the subfolder first when it is missing and create is set.
// True when the folder now points into the subfolder.
bool enterOrCreateFolder(QDir& folder, const QString& name, bool create);

// "0 byte", "%1 bytes", or kilo-, mega- and gigabytes with two decimals ("1.00 KB").
QString fileSizeToString(int32_t size);

// Writes the bytes into the file at `path`, aside first and then put in place whole: false when any of it cannot be
// written, and the file that was there (if any) stays as it was.
bool writeFileWhole(const QString& path, const QByteArray& bytes);

// Keeps a file that could not be read beside it as "<its name>.damaged" (in place of an older such file), moved
// there or copied: the kept file's path, or an empty text when it could not be kept.
QString keepDamagedFile(const QString& path, bool move);

// Lower case, trimmed, with blanks and the characters a file name cannot hold replaced by "_".
QString sanitizeFileName(const QString& text);

// The most bytes (UTF-8) a file system holds in one folder or file name.
constexpr int kMaxFolderNameBytes = 255;

// True when the text may name a game folder (or one entry of a folder): a single name that is not empty, holds
// no folder separator, drive colon or control character, no "..", does not end in a dot or a blank, and fits a
// file system's name length. A typed game name or a name read from a file must pass before it becomes part of a
// path; the game-name check (GameFolder::checkGameName) refuses every name whose folder would fail here.
bool isSafeFolderName(const QString& name);
