// DropDownMenu: the frame, style and column layout every top menu panel shares.
#include "ui/navigation/menus/drop_down_menu.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "foundation/settings.h"
#include "ui/navigation/upper_area.h"
#include "world/teams/team.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>

// Provides the building blocks of a menu panel: headers, entries, icon buttons, selectors and
// choice lists, created as children of the panel, which therefore deletes them. Colouring is a
// separate step: applyPanelStyle sets the panel's sheet and has AdjustTextColor restyle the
// children, which it recognises by object name, by class or through m_iconButtons. Children must
// therefore exist before applyPanelStyle runs, or they miss the club's colours.
DropDownMenu::DropDownMenu(QWidget* upperArea)
    : QWidget(upperArea)
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("menu_popup_bg"));
    // In a window 1280 wide the panel is 770 wide and ends at 1110, leaving 170 free on the right.
    // Its bottom, 35 + 110 = 145, is the top edge ButtonLabel gives its strip.
    setGeometry(340, 35, int(g_WindowWidth) - 510, 110);
}

QLabel* DropDownMenu::addHeader(int x, int width, const QString& text, const char* objectName)
{
    auto* header = new QLabel(text, this);
    header->setObjectName(QLatin1String(objectName));
    header->setGeometry(x, 5, width, 25);
    // The column's icon: created hidden, and hidden it stays.
    static const char* const kIcons[] = {"upper_area_advanced_icon", "upper_area_basics_icon", "upper_area_info_icon"};
    // The header's object name decides the icon; any name other than the two tested here gets the
    // first one.
    const int column = qstrcmp(objectName, "upperAreaText3") == 0 ? 2 : qstrcmp(objectName, "upperAreaText2") == 0 ? 1 : 0;
    auto* icon = new QLabel(this);
    icon->setObjectName(QLatin1String(kIcons[column]));
    // The icon ends 5 pixels before the header: for x = 20 it covers 6 to 14.
    icon->setGeometry(x - 14, 12, 9, 9);
    icon->hide();
    return header;
}

QPushButton* DropDownMenu::addEntry(int x, int y, int width, int height, const QString& text)
{
    auto* entry = new QPushButton(text, this);
    // AdjustTextColor picks out the entries by this name, so a renamed entry would lose its text
    // colour.
    entry->setObjectName(QStringLiteral("upperAreaButton"));
    entry->setGeometry(x, y, width, height);
    entry->setFlat(true);
    entry->setCursor(Qt::PointingHandCursor);
    return entry;
}

QPushButton* DropDownMenu::addIconButton(int x, int y, int width, int height, const QString& objectName,
                                         const QString& toolTip)
{
    auto* button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setGeometry(x, y, width, height);
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    // The name must already be set, because addPictureButton records it as the icon's base name.
    addPictureButton(button);
    return button;
}

// Register a button while it still has its plain name: a name already ending in "_black" would be
// taken as the base and get the ending twice. Only the pointer is kept, so the button has to live
// as long as the panel uses it.
void DropDownMenu::addPictureButton(QAbstractButton* button)
{
    m_iconButtons.append({button, button->objectName()});
}

void DropDownMenu::applyPanelStyle()
{
    QString sheet;
    // Without a team, settings or the team colours option the sheet stays empty, which removes the
    // panel's own style.
    CTeam* team = CTeam::get(g_CurrentTeam);
    if (team && g_CSettings && g_CSettings->team_colors) {
        sheet = menuPanelStyle(g_CSettings->style_upper_area_menu, team->GetSecondaryColor(), team->GetTextColor());
        AdjustTextColor(team);
    }
    setStyleSheet(sheet);
}

void DropDownMenu::AdjustTextColor(CTeam* team)
{
    if (!team)
        return;
    // The text sits on the panel, which wears the club's secondary colour like the open tab above it: the text
    // colour follows that colour, or a light text would vanish on a light secondary colour.
    const bool dark = menuTextDark(team->GetSecondaryColor());
    const MenuTextStyles styles = menuTextStyles(dark);
    // Direct children only, so buttons nested in other widgets keep their style.
    for (QPushButton* button : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The class is tested before the name, so an UpperAreaButton gets the event sheet even if
        // it bears the entries' name.
        if (button->inherits("UpperAreaButton"))
            button->setStyleSheet(styles.eventEntry);
        else if (button->objectName() == QLatin1String("upperAreaButton"))
            button->setStyleSheet(styles.entry);
    }
    for (const char* name : {"upperAreaText", "upperAreaText2", "upperAreaText3"})
        for (QLabel* header : findChildren<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            header->setStyleSheet(styles.header);
    for (const IconButton& icon : m_iconButtons) {
        // Built from the recorded base name, not the current one, so repeated calls can switch
        // between "name" and "name_black" in either direction.
        const QString name = dark ? icon.name + QStringLiteral("_black") : icon.name;
        if (icon.button->objectName() == name)
            continue;
        // The skin's rules select the icon by object name: polish again so that the new one shows at once.
        icon.button->setObjectName(name);
        icon.button->style()->unpolish(icon.button);
        icon.button->style()->polish(icon.button);
        icon.button->update();
    }
}

void DropDownMenu::paintEvent(QPaintEvent*)
{
    // A plain widget subclass paints its style sheet's background and border only through the style.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void DropDownMenu::askDialog(const DialogRequest& request)
{
    // A request from the game menus first closes the sub-menu strip. If the parent is not an
    // UpperArea that step is skipped, but the dialog is still requested.
    if (request.fromGameMenus()) {
        if (auto* bar = qobject_cast<UpperArea*>(parentWidget()))
            bar->closeSubMenuStrip();
    }
    requestDialog(request);
}

void DropDownMenu::addTopLine()
{
    auto* topLine = new QLabel(this);
    topLine->setObjectName(QStringLiteral("dark_overlay_80"));
    // Takes the panel's width at the time of the call; the line does not follow a later resize.
    topLine->setGeometry(0, 1, width(), 1);
}

QPushButton* DropDownMenu::makeArrow(const char* objectName, int x, int y)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(x, y, 11, 8);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* DropDownMenu::addSelector(int x, int y, const char* accessibleName)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("upperAreaDropDownButton"));
    if (accessibleName)
        button->setAccessibleName(QLatin1String(accessibleName));
    button->setGeometry(x, y, 200, 15);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QMenu* DropDownMenu::makeChoiceList(int width, bool scrollable)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("complexMenu"));
    // Makes a list too long for the screen scroll instead of breaking into several columns.
    if (scrollable)
        menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    menu->setFixedWidth(width);
    return menu;
}
