// The saved-games index: one SaveSlotEntry per game folder, stored as "load_index.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class SaveSlotEntry
{
public:
    SaveSlotEntry();
    ~SaveSlotEntry();

    // Both always true; an entry cut short reads its missing items as empty, false or invalid.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    QString league_name;  // the user's club's league at the last save, "-" for none
    QString text_b;
    QString text_c;
    QString game_name;    // the folder name without ".lg"; the key of the index
    QString folder_name;  // game_name + ".lg"
    QString folder_path;
    QString text_d;
    QDate game_date;  // the world's date at the last save
    bool flag_a;
    bool deleted;  // the game folder or its "world.dat" has gone; dropped at the next write
    bool flag_b;
    QDate date_b;
    QDate date_c;
    QDate date_d;
    int32_t slot;  // not stored
    bool flag_c;
    int32_t number;
};

class SaveSlotIndex
{
public:
    SaveSlotIndex();
    ~SaveSlotIndex();
    SaveSlotIndex(const SaveSlotIndex&) = delete;
    SaveSlotIndex& operator=(const SaveSlotIndex&) = delete;

    // Empties the index, then reads "load_index.dat" of the folder, leaving out entries stored as deleted.
    // False for a missing or empty file; false with a trace line for a damaged or short file, whose
    // entries read whole before the damage are kept.
    bool Read(const QString& folder);
    // What the last Read found wrong with the file ("is a folder, not a file", "is damaged or cut short"); empty
    // when it was read whole or was not there.
    const QString& ReadProblem() const { return m_readProblem; }
    // The start's reading of the folder's index: Read, then Scan. A damaged index is told by name (a program-data
    // notice), kept aside as "load_index.dat.damaged", and written anew from the entries read whole and the game
    // folders found, so that it is told once.
    void OpenAtStart(const QString& folder);
    // Removes and deletes the deleted entries of the list, then writes it as "load_index.dat" of the folder.
    static bool Write(QList<SaveSlotEntry*>& list, const QString& folder);
    bool Write(const QString& folder) { return Write(entries, folder); }
    // Marks entries whose game folder or "world.dat" has gone, adds entries for new game folders and
    // writes the index when anything changed or there is no index file. False, writing nothing, when the
    // folder holds no "*.lg" folder.
    bool Scan(const QString& folder);
    // The first entry that is not deleted whose game name equals the name (case-sensitive); with create
    // set and no match, a new entry of that name appended to the index.
    SaveSlotEntry* Find(const QString& gameName, bool create);
    // The entries that exist and are not deleted.
    int CountListed() const;
    void Clear();

    // After saving a game: reads the index of the folder, finds or creates the game's entry, fills its
    // name, date, path, folder name and league text, and writes the index.
    bool UpdateGameEntry(const QString& folder, const QString& gameName, const QString& gameFolderPath,
                         const QDate& gameDate, const QString& leagueName);

    QList<SaveSlotEntry*> entries;  // owned

private:
    QString m_readProblem;
};

// The program's index, created empty by the start-up; null before.
extern SaveSlotIndex* g_SaveSlotIndex;

extern const QString kSaveSlotIndexFileName;  // "load_index.dat"
