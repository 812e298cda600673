// DropDownMenu: the panel under the top menu buttons that every top menu derives from: its frame, its club-coloured
// style, the text colour rule and the column layout of headers and entries.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

struct DialogRequest;
class CTeam;
class QAbstractButton;
class QLabel;

class DropDownMenu : public QWidget
{
    Q_OBJECT

public:
    // A child of the top bar, x 340, y 35 (just under the tabs), the window width less 510 wide and 110 high. The
    // derived constructor builds its contents with createDialog().
    explicit DropDownMenu(QWidget* upperArea);

    // The column layout: a header 25 pixels high at y 5 with its hidden 9-by-9 icon at y 12, and text entries
    // ("upperAreaButton") whose clicked() the menu connects.
    QLabel* addHeader(int x, int width, const QString& text, const char* objectName = "upperAreaText");
    QPushButton* addEntry(int x, int y, int width, int height, const QString& text);
    // An icon button: its object name selects its picture in the skin, with "_black" added for dark text.
    QPushButton* addIconButton(int x, int y, int width, int height, const QString& objectName,
                               const QString& toolTip = QString());

public slots:
    // Sets the entries' and headers' text colours for the club's secondary colour, the panel's background.
    virtual void AdjustTextColor(CTeam* team);

protected:
    // The selector rows at the panel's left: the thin line along the top, a small back or next arrow (11 by 8) whose
    // click goes to the menu's `slot`, a drop-down selector button 200 wide (its accessible name set where one is
    // given) and the choice list it opens, `width` wide, scrolling where it is taller than the screen when
    // `scrollable`, whose choice goes to the menu's `slot`.
    void addTopLine();
    template <class Menu>
    QPushButton* addArrow(const char* objectName, int x, int y, void (Menu::*slot)())
    {
        QPushButton* button = makeArrow(objectName, x, y);
        connect(button, &QPushButton::clicked, static_cast<Menu*>(this), slot);
        return button;
    }
    QPushButton* addSelector(int x, int y, const char* accessibleName = nullptr);
    template <class Menu>
    QMenu* addChoiceList(int width, void (Menu::*slot)(QAction*), bool scrollable = false)
    {
        QMenu* menu = makeChoiceList(width, scrollable);
        connect(menu, &QMenu::triggered, static_cast<Menu*>(this), slot);
        return menu;
    }

    // Asks the dialog host for the dialog; a dialog of the GAME and MANAGER menus takes the place of the top bar's
    // sub-menu strip, which closes first.
    void askDialog(const DialogRequest& request);
    // Registers a button whose picture the skin selects by its object name: the text colour rule renames it.
    void addPictureButton(QAbstractButton* button);
    // The panel's own sheet in the selected club's colours, then the text colours; with no club or with team
    // colours off the sheet is empty and the skin's style alone applies.
    void applyPanelStyle();
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* makeArrow(const char* objectName, int x, int y);
    QMenu* makeChoiceList(int width, bool scrollable);

    struct IconButton
    {
        QAbstractButton* button;
        QString name;
    };
    QList<IconButton> m_iconButtons;
};
