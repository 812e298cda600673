// A rolling backup slot's refresh with a copy of the game folder's files, staged and committed around a save's own commit.
#pragma once

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

// A backup slot's refresh with a copy of the game folder's files, as one generation: the slot holds either its
// previous copy or the new one, never a mix. It is staged only once the save about to be made has staged and synced
// its own files, and committed only once that save's commit record is in place: a save that fails, whatever the
// step, leaves every backup as it was.
// The files named in `replacedWhole` are the world files the save replaces whole, by a rename over them, and that
// nothing writes in place: the slot takes each as a second name of the game folder's file (platform::linkAside)
// rather than a copy, which the save's rename then leaves to the slot alone. A long career's world files are tens of
// MiB, and copying and syncing them was most of a save. The others, and any the file system will not name twice, are
// copied.
// The letters' texts stay in the game folder: the new generation starts with a folder of texts of its own
// (BackupTexts) holding the texts the save replaces, and later takes only the texts the saves after it replace or
// remove; the generation it replaces goes with its texts once the commit is over.
struct BackupRefresh {
    QString slotName;
    QStringList targets;  // the slot's staged files, the lead first; empty: nothing to commit
    QString textsFolder;  // the new generation's folder of texts
};


// Stages the refresh of the slot. False, with the slot as it was and the failed step, when a step failed; true with
// no targets when the game folder holds no save yet.
bool stageBackupRefresh(const QDir& game, const QString& slotName, const QSet<QString>& replacedWhole,
                        int32_t letters, const std::vector<int32_t>& replacedTexts, BackupRefresh& refresh,
                        QString& failedStep);

// The staged refresh goes, the slot's previous generation stays (a save that did not commit).
void dropBackupRefresh(const QDir& game, BackupRefresh& refresh);

// Puts the staged refresh in place, once the save's own commit record is: false, with the failed step, when the
// slot's commit did not go through (the slot keeps its previous generation when its record was not in place).
bool commitBackupRefresh(const QDir& game, BackupRefresh& refresh, QString& failedStep);
