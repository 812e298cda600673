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




// Shows a frameless colour dialog that starts on the given colour and returns at once; the choice
// arrives later through dialogAnswers().
void BaseScreen::openColorPickerDialog(QColor color)
{
    auto* dialog = new QColorDialog(this);
    dialog->setObjectName(QStringLiteral("TeamColourDialog"));
    dialog->setAutoFillBackground(true);
    // Half of 600 comes off each half of the window size: at 1920 by 1080 the corner is 660, 240.
    dialog->setGeometry(g_WindowWidth / 2 - 300, g_WindowHeight / 2 - 300, 600, 600);
    // Each call makes a new dialog, so closing must free it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    connect(dialog, &QColorDialog::colorSelected, dialogAnswers(), &DialogAnswers::colorSelected);
    dialog->setCurrentColor(color);
    dialog->show();
}
