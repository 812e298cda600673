// What both manager set-up dialogs do alike: the nationalities, the three birth-date combos, the team menu and the
// game initialisation reported through the dialog's own signals.
#pragma once

#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

class QComboBox;
class QLabel;
class QMenu;
class QRect;
class QWidget;

// The label classes of the form rows (each its own look in the style sheet).
enum class RowLook { Row, AlternateRow, Header };
QLabel* makeRowLabel(QWidget* parent, const QString& text, RowLook look, const QRect& geometry);

// The nations with their flags and numbers as item data, the main group, a separator and the rest; with
// withNone "None" (9999) comes first.
void fillNationCombo(QComboBox* combo, bool withNone);
// Day, month and year combos showing the date of `birth`.
void fillBirthDateCombos(QComboBox* day, QComboBox* month, QComboBox* year, const BirthDateChoice& birth);
// "Start Unemployed" (data -1), a separator and one sub-menu per league with its clubs (data: the club id).
void fillTeamMenu(QMenu* menu, const QList<ManagerModel::TeamMenuLeague>& leagues);

// After a pass whose save failed, only OK stays usable: what the page would still change could not reach the
// prepared world.
void lockAfterPreparation(QWidget* panel);

// Runs the game initialisation of the open game with the dialog's progress signals (the event loop runs once after
// every step, so the progress window paints) and its long message signal; after a pass whose save failed
// (`prepared`) only the save is tried again. The dialog may be gone afterwards: the caller checks its own QPointer.
template <typename Dialog>
GameInitResult initialiseGame(Dialog* dialog, const GameInitRequest& request, bool prepared)
{
    QPointer<Dialog> self(dialog);
    CallbackProgressSink progress(
        [self](int max) {
            if (self)
                emit self->OpenProgressBar(max);
        },
        [self](int step, const QString& text) {
            if (self)
                emit self->UpdateProgressBar(step, text);
            QCoreApplication::processEvents();
        },
        [self]() {
            if (self)
                emit self->CloseProgressBar();
        });
    CallbackUserMessages messages([self](const QString& title, const QString& text, const QString& ok,
                                         const QString& cancel, const QString& help) {
        if (self)
            emit self->openMessageDialogLong(title, text, ok, cancel, help);
    });
    GameInitialiser initialiser(g_DATABASE, progress, messages);
    return prepared ? initialiser.saveGame() : initialiser.run(request);
}
