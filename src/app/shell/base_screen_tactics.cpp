// BaseScreen: the tactic and role pickers the lines editors ask for, and the tactics screens.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "ui/dialogs/role_picker_dialogs.h"
#include "ui/dialogs/tactic_picker_dialogs.h"
#include "ui/screens/tactics/tactic_depth_charts_screen.h"
#include "ui/screens/tactics/tactics_screen.h"
#include "ui/screens/tactics/tactic_templates_screen.h"
#include "ui/navigation/upper_area.h"

namespace {

template <typename Dialog>
void wireRefresh(BaseScreen* base, Dialog* dialog)
{
    QObject::connect(dialog, &Dialog::UpdateMainScreen, base, qOverload<>(&BaseScreen::updateMainScreen));
}

}  // namespace

void BaseScreen::openTacticDialog(USHORT type)
{
    auto* dialog = new SelectTacticDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->type = type;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openTacticDialogGame(USHORT type, bool home)
{
    auto* dialog = new SelectTacticDialogGame(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->type = type;
    dialog->home = home;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openRoleDialog(USHORT kind, USHORT slot, bool offensive)
{
    auto* dialog = new SelectRoleDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->kind = kind;
    dialog->slot = slot;
    dialog->offensive = offensive;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openRoleDialogGame(USHORT kind, USHORT slot, bool offensive, bool home)
{
    auto* dialog = new SelectRoleDialogGame(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->kind = kind;
    dialog->slot = slot;
    dialog->offensive = offensive;
    dialog->home = home;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openTacticDepthChartsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TacticDepthCharts;
    opening.hist = hist;
    opening.build = [this]() { return new TacticDepthChartsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TacticDepthChartsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<TacticDepthChartsScreen*>(screen), kRowK); };
    openScreen(opening);
}

void BaseScreen::openTacticScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::Tactics;
    opening.hist = hist;
    opening.build = [this]() { return new TacticsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TacticsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TacticsScreen*>(screen), kRowL | kRowK);
        auto* tactics = static_cast<TacticsScreen*>(screen);
        // The top bar's save and template choice, relayed by this shell.
        connect(this, &BaseScreen::saveTacticsChosen, tactics, &TacticsScreen::SaveSettingsSlot);
        connect(this, &BaseScreen::SelectTacticTemplate, tactics, &TacticsScreen::SelectTemplateSlot);
        if (m_upperArea) {
            connect(tactics, &TacticsScreen::enableTacticTemplateMenu, m_upperArea,
                    &UpperArea::enableTacticTemplateMenuSlot);
            connect(tactics, &TacticsScreen::disableTacticTemplateMenu, m_upperArea,
                    &UpperArea::disableTacticTemplateMenuSlot);
        }
    };
    openScreen(opening);
}

void BaseScreen::openTacticTemplatesScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TacticTemplates;
    opening.hist = hist;
    opening.build = [this]() { return new TacticTemplatesScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TacticTemplatesScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TacticTemplatesScreen*>(screen), kRowK);
        auto* templates = static_cast<TacticTemplatesScreen*>(screen);
        connect(this, &BaseScreen::saveTacticsChosen, templates, [templates] { templates->SaveSettingsSlot(); });
        connect(this, &BaseScreen::removeTacticsChosen, templates, &TacticTemplatesScreen::RemoveTemplateSlot);
        connect(this, &BaseScreen::exportTacticsChosen, templates, &TacticTemplatesScreen::ExportSettingsSlot);
        connect(this, &BaseScreen::SelectTacticTemplate, templates, &TacticTemplatesScreen::SelectTemplateSlot);
        if (m_upperArea) {
            connect(m_upperArea, &UpperArea::saveTacticsAsChosen, templates, &TacticTemplatesScreen::SaveAsSlot);
            connect(m_upperArea, &UpperArea::openNewTacticTemplate, templates,
                    &TacticTemplatesScreen::NewTacticTemplateSlot);
            connect(m_upperArea, &UpperArea::openCopyTacticTemplate, templates,
                    &TacticTemplatesScreen::CopyTacticTemplate);
            connect(m_upperArea, &UpperArea::importTacticTemplate, templates,
                    &TacticTemplatesScreen::importTacticTemplateSlot);
            connect(templates, &TacticTemplatesScreen::enableTacticTemplateMenu, m_upperArea,
                    &UpperArea::enableTacticTemplateMenuSlot);
            connect(templates, &TacticTemplatesScreen::disableTacticTemplateMenu, m_upperArea,
                    &UpperArea::disableTacticTemplateMenuSlot);
            connect(templates, &TacticTemplatesScreen::updateTacticTemplateMenu, m_upperArea,
                    &UpperArea::updateTacticTemplateMenu);
        }
    };
    openScreen(opening);
}
