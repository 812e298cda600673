// The editing screens' place below the top bar and their SAVE button.
#include "ui/screens/edit_screen_frame.h"

#include "app/navigation/app_globals.h"

#include <QtCore/QCoreApplication>

void fitEditScreen(QWidget* screen)
{
    QWidget* parent = screen->parentWidget();
    if (!parent)
        return;
    // The screen ends at the parent's bottom edge as long as g_ContentY and g_UpperAreaHeight are
    // equal.
    const QRect area(g_ContentX, g_ContentY, parent->width(), parent->height() - g_UpperAreaHeight);
    if (screen->geometry() != area)
        screen->setGeometry(area);
}

QPushButton* makeSaveButton(QWidget* screen)
{
    auto* button = new QPushButton(QCoreApplication::translate("EditScreen", "SAVE"), screen);
    button->setObjectName(QStringLiteral("action_button"));
    // Placed once from the present width: at 800 it starts at x 695 and ends 5 px before the right
    // edge.
    button->setGeometry(screen->width() - 105, 6, 100, 25);
    return button;
}
