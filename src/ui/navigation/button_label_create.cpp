// ButtonLabel: building the strip's tabs and refreshing them for the page on show.
#include "ui/navigation/button_label.h"

#include "app/navigation/sub_menu_buttons.h"
#include "ui/widgets/request_entries.h"
#include "foundation/settings.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Builds the strip's widgets from a table of tab descriptions and later applies a list of changes
// to them. createDialog fills m_tabs and creates a button or separator for each entry;
// updateDialog then finds the buttons by object name and adjusts them for the page on show. Both
// use the three style sheets kept in the strip, which updateDialog replaces on every call.
const QString& sheetText(TabSheet sheet, const QString& normal, const QString& active, const QString& disabled)
{
    switch (sheet) {
    case TabSheet::Active: return active;
    case TabSheet::Disabled: return disabled;
    // TabSheet::None would also end here, so both callers test for it first.
    default: return normal;
    }
}

}  // namespace

void ButtonLabel::createDialog(int t)
{
    type = uint16_t(t);
    // The sheets must be in place before the loop below, which hands them to the buttons as it
    // creates them.
    if (subMenuLoadsSheetsAtBuild(t)) {
        const SubMenuSheets sheets = subMenuSheets(g_CSettings, currentSubMenuTeam());
        styleNormal = sheets.normal;
        styleActive = sheets.active;
        styleDisabled = sheets.disabled;
    }
    m_tabs = subMenuTabs(t, currentSubMenuBuildState(retiredPlayer));
    for (const SubMenuTab& tab : m_tabs) {
        QWidget* widget = nullptr;
        if (tab.separator) {
            auto* line = new QLabel(this);
            if (tab.separatorRole == 1)
                possiblePlayersSeparator = line;
            else if (tab.separatorRole == 2)
                contractsSeparator = line;
            widget = line;
        } else {
            auto* button = new QPushButton(tr(tab.label), this);
            if (tab.sheet != TabSheet::None)
                button->setStyleSheet(sheetText(tab.sheet, styleNormal, styleActive, styleDisabled));
            // The lambda holds its own copy of the tab, so a click does not depend on the loop's
            // reference.
            connect(button, &QPushButton::clicked, this, [this, tab]() { clickTab(tab); });
            // Has to precede bindScreenRequest, which can disable the button; afterwards this line
            // could enable it again.
            button->setEnabled(!tab.disabled);
            // A tab whose screen the window cannot open yet shows disabled, in the disabled sheet, with its tool tip.
            if (!bindScreenRequest(button, tab.request))
                button->setStyleSheet(styleDisabled);
            widget = button;
        }
        // The object name is the key by which updateDialog and tab() find the button again.
        widget->setObjectName(QLatin1String(tab.objectName));
        widget->setGeometry(tab.x, 0, tab.width, 30);
        if (tab.hidden)
            widget->hide();
    }
}

void ButtonLabel::updateDialog(int id, bool retired_player)
{
    const SubMenuUpdate update = subMenuUpdate(type, id, currentSubMenuWorld(type, retired_player));
    styleNormal = update.sheets.normal;
    styleActive = update.sheets.active;
    styleDisabled = update.sheets.disabled;
    for (const SubMenuTabChange& change : update.changes) {
        QPushButton* button = findChild<QPushButton*>(change.objectName);
        if (!button)
            continue;  // tabs that this variant of the strip does not build
        // enable and show have three states: 1 turns on, 0 turns off, and a negative value leaves
        // things as they are. This step comes first because the choice of sheet below reads
        // isEnabled().
        if (change.enable >= 0)
            setEntryEnabled(button, change.enable == 1);
        // A tab held back for want of its screen keeps the disabled sheet, unless the page on view marks it.
        const bool heldBack = entryAwaitsReceiver(button) && change.sheet != TabSheet::Active;
        // The disabled sheet takes precedence over the one the change asks for.
        if ((change.disabledSheetWhenDisabled && !button->isEnabled()) || heldBack)
            button->setStyleSheet(styleDisabled);
        else if (change.sheet != TabSheet::None)
            button->setStyleSheet(sheetText(change.sheet, styleNormal, styleActive, styleDisabled));
        if (!change.caption.isEmpty())
            button->setText(change.caption);
        if (change.show >= 0)
            button->setVisible(change.show == 1);
    }
    // The pointer stays null in a strip built without this separator.
    if (possiblePlayersSeparator && update.showPossiblePlayersSeparator >= 0)
        possiblePlayersSeparator->setVisible(update.showPossiblePlayersSeparator == 1);
    if (contractsSeparator && update.showContractsSeparator >= 0)
        contractsSeparator->setVisible(update.showContractsSeparator == 1);
}
