// BaseScreen: opening the player, staff and team editors.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/personal_edit_screen.h"
#include "ui/screens/player/player_edit_screen.h"
#include "ui/screens/team/team_edit_screen.h"

#include <QtWidgets/QColorDialog>

void BaseScreen::openPlayerEditScreen(bool hist, bool retired, int page)
{
    ScreenOpening opening;
    opening.id = ScreenId::PlayerEdit;
    opening.hist = hist;
    opening.retired = retired;
    // A fresh editor starts on the page asked for, so that the strip's Attributes tab opens that page from anywhere.
    opening.build = [this, page]() { return new PlayerEditScreen(this, page); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        g_SelectedPlayerId = historyInt(entry, 0, g_SelectedPlayerId);
        return new PlayerEditScreen(entry, this);
    };
    opening.store = [page](ScreenBase* screen, ScreenRoad road) {
        auto* editor = qobject_cast<PlayerEditScreen*>(screen);
        if (editor && road == ScreenRoad::Same)
            editor->setPage(page);
    };
    openScreen(opening);
}

void BaseScreen::openPersonalEditScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::PersonalEdit;
    opening.hist = hist;
    opening.build = [this]() { return new PersonalEditScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        g_SelectedStaffId = historyInt(entry, 0, g_SelectedStaffId);
        return new PersonalEditScreen(entry, this);
    };
    openScreen(opening);
}

void BaseScreen::openTeamEditScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TeamEdit;
    opening.hist = hist;
    opening.build = [this]() { return new TeamEditScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamEditScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TeamEditScreen*>(screen), kRowU5);
        // The colour dialog is the shell's; its choice comes back to the editor.
        auto* editor = static_cast<TeamEditScreen*>(screen);
        connect(editor, &TeamEditScreen::openColorPicker, this, &BaseScreen::openColorPickerDialog);
        connect(this, &BaseScreen::colorSelected, editor, &TeamEditScreen::colorSelected);
    };
    openScreen(opening);
}

void BaseScreen::openColorPickerDialog(QColor color)
{
    auto* dialog = new QColorDialog(this);
    dialog->setObjectName(QStringLiteral("TeamColourDialog"));
    dialog->setAutoFillBackground(true);
    dialog->setGeometry(g_WindowWidth / 2 - 300, g_WindowHeight / 2 - 300, 600, 600);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    connect(dialog, &QColorDialog::colorSelected, this, &BaseScreen::colorSelected);
    dialog->setCurrentColor(color);
    dialog->show();
}
