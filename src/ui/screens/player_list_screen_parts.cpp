// The shared parts of the screens built round a player list: place, buttons, status line, boxes and row menu.
#include "ui/screens/player_list_screen_parts.h"

#include "app/navigation/app_globals.h"
#include "ui/drop_shadow.h"
#include "world/game_settings.h"
#include "ui/widgets/menu_placement.h"

#include <QtCore/QRect>
#include <QtGui/QCursor>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Gives player-list screens their common geometry, button and label styling, and small choice
// rules, so that each screen supplies only its own texts and slots. The functions keep no state of
// their own; they read or write the application's globals, so placement and sort order are shared
// between screens.
void placeInContentArea(QWidget* screen)
{
    QWidget* parent = screen->parentWidget();
    if (!parent)
        return;
    const QRect wanted(g_ContentX, g_ContentY, parent->width(), parent->height() - g_UpperAreaHeight);
    if (screen->geometry() != wanted)
        screen->setGeometry(wanted);
}

bool listsUnderFogOfWar()
{
    return g_GameSettings && g_GameSettings->blind_mode;
}

QString actionButtonStyle(const char* extra)
{
    QString style = QStringLiteral(R"(
QPushButton#action_button {
    background-color: #3ec6ef;
    border: none;
    border-radius: 3px;
    color: #0b1a2a;
    font-size: 11px;
    font-weight: bold;
}
QPushButton#action_button:hover { background-color: #6fd6f5; }
QPushButton#action_button:disabled { background-color: #5a6673; color: #c0c8d0; }
)");
    // Appended last, so an extra rule of equal specificity overrides the ones above.
    if (extra)
        style += QLatin1String(extra);
    return style;
}

QPushButton* makeActionButton(const QString& text, QWidget* parent, const QRect& geometry, const QString& style)
{
    auto* button = new QPushButton(text, parent);
    // The style sheet's #action_button selectors match by this name.
    button->setObjectName(QStringLiteral("action_button"));
    button->setGeometry(geometry);
    button->setGraphicsEffect(makeSmallDropShadow());
    button->setStyleSheet(style);
    return button;
}

QLabel* makeStatusLine(QWidget* background, const char* style)
{
    auto* label = new QLabel(background);
    label->setObjectName(QStringLiteral("NumberLabel"));
    // A 600 by 400 background gives a label at (5, 377), 590 wide. The place is computed once and
    // does not follow later resizes.
    label->setGeometry(5, background->height() - 23, background->width() - 10, 23);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

void takeColumnSetChoice(int& columnSet, int set)
{
    if (set >= 0)
        columnSet = set;
    g_SortColumn = 1;
}

int gameTypeOfEntry(const QComboBox* box, int index)
{
    // An index with no entry gives an invalid QVariant, whose toInt() is 0, hence 1.
    return box->itemData(index).toInt() == 5 ? 5 : 1;
}

void execUnlessEmpty(QMenu* menu)
{
    // isEmpty() also holds when all the menu's actions are hidden.
    if (!menu->isEmpty())
        execMenuInWindow(menu, QCursor::pos());
}
