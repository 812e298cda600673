// DialogAnswers: a dialog's answer relayed to the screen or dialog that waits for it.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

typedef unsigned short USHORT;

// The shell owns one for the whole run: a dialog sends its answer here, the screen (or dialog) that asked listens
// while it is on view, so that neither needs to know the other.
class DialogAnswers : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A roster change made elsewhere (a dialog, the roster opened again on view): the roster screen refreshes.
    void ReloadRosterScreen();
    // A yes to the draft's and the protection list's questions.
    void finalizeDraftPick();
    void finalizeDraftProtection();
    // The question "Delete Save?" was answered with yes: the load-game dialog deletes the selected game.
    void deleteSavedGame();
    // The colour accepted in the colour dialog, for the club editor.
    void colorSelected(QColor color);
    // The expansion dialog changed the league: the rules editor on view reloads its fields.
    void updateLeagueEditScreen();
    // The game-name and quick-start dialogs' choice, for the start screen's LoadModernGame.
    void startModernGame(QString dest, QString game, USHORT dbId, bool random_names, bool career_mode);
    // The fictional-game wizard loads its base data when this is emitted after it is shown.
    void importDb();
};
