// StartScreen: the settings page: its tabs and four panels, and the slots that change and store the program settings.
#include "ui/screens/start/start_screen.h"

#include "app/shell/face_life_cycle.h"
#include "app/start/program_settings_form.h"
#include "app/navigation/dialog_request.h"
#include "app/start/start_screen_rules.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "foundation/settings_file.h"
#include "foundation/trace_log.h"
#include "platform/platform.h"
#include "world/person_services.h"
#include "ui/faces/face_system.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QUrl>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace {

// Builds the settings page, a column of tabs beside four panels on one rectangle, and handles what
// the user changes there. A tab's slot sets m_currentSettingsTab and calls updateSettingsLabel,
// which shows the matching panel. A control's slot reads its control and goes through
// changeProgramSetting, which applies the value to g_CSettings and then writes the settings file.
// Combo boxes are connected to activated, which only a user's choice emits, and check boxes are
// set before they are connected, so filling the page stores nothing.
const char* const kTabBlackStyle = "QLabel {background-color: transparent; color: black; font-family: Roboto; "
                                   "font-size: 14px; font-weight: bold;}";

BoxRowLabel* rowCaption(QWidget* panel, const char* name, const QRect& box, const QString& text)
{
    auto* label = new BoxRowLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    label->setText(text);
    return label;
}

ComboBox* valueBox(QWidget* panel, const QRect& box, const QStringList& items, const QList<int>& values,
                   int listHeight)
{
    auto* combo = new ComboBox(panel);
    combo->setObjectName(QStringLiteral("combo_box_yellow"));
    // Tall enough for the skin's padding around a line of text, centred on the row's caption.
    constexpr int kBoxHeight = 28;
    // A caption at y 20 is 22 high, with its middle at 31. The box moves up by (28 - 22) / 2 = 3
    // to y 17, and its middle is 31 as well.
    combo->setGeometry(box.x(), box.y() - (kBoxHeight - 22) / 2, box.width(), kBoxHeight);
    // Items and values pair up by position. An item without a value carries no data, so boxes
    // filled with an empty list have to be read by index, not through currentData().
    for (int i = 0; i < items.size(); ++i) {
        if (i < values.size())
            combo->addItem(items.at(i), values.at(i));
        else
            combo->addItem(items.at(i));
    }
    combo->view()->setMinimumHeight(listHeight);
    return combo;
}

CheckBoxYellow* checkBox(QWidget* panel, const QRect& box, bool checked)
{
    auto* check = new CheckBoxYellow(panel);
    check->setObjectName(QStringLiteral("startscreen_checkbox"));
    check->setGeometry(box);
    check->setChecked(checked);  // before it is connected: building the page calls no slot
    return check;
}

// The index whose item carries the value; -1 leaves the box without a selection.
void selectValue(ComboBox* combo, const QList<int>& values, int value)
{
    combo->setCurrentIndex(indexOfValue(values, value));
}

}  // namespace

void StartScreen::buildSettingsPage()
{
    QWidget* page = m_pages[int(Page::Settings)];
    // The first four rows are the tabs, in the order of m_settingsPanels; the last is the way back
    // to the menu. The captions are only marked for translation here and translated by tr() when
    // the label is made.
    const struct
    {
        const char* name;
        int y;
        const char* caption;
        void (StartScreen::*slot)();
    } tabs[] = {
        {"startscreen_settings_tab", 0, QT_TR_NOOP("INTERFACE"), &StartScreen::openInterfaceSlot},
        {"startscreen_settings_tab", 65, QT_TR_NOOP("MISC"), &StartScreen::openMiscSlot},
        {"startscreen_settings_tab", 130, QT_TR_NOOP("FACES"), &StartScreen::openFacegenSlot},
        {"startscreen_settings_tab", 195, QT_TR_NOOP("TROUBLESHOOTING"), &StartScreen::openHelpSlot},
        {"startscreen_exit_button", 325, QT_TR_NOOP("BACK"), &StartScreen::ShowStartMenu},
    };
    for (int i = 0; i < 5; ++i) {
        // 65 pixels high where the next tab follows 65 pixels below, so that no two entries overlap.
        StartScreenSmallButton* tab = addMenuEntry(page, tabs[i].name, QRect(0, tabs[i].y, 225, i < 4 ? 65 : 70));
        auto* label = new QLabel(tr(tabs[i].caption), tab);
        label->setObjectName(QStringLiteral("start_buttons_small"));
        label->setGeometry(20, 20, 195, 30);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setSmallCaptionStyle(tab, false);
        connect(tab, &StartScreenSmallButton::clicked, this, tabs[i].slot);
        connect(tab, &StartScreenSmallButton::hovered, this, &StartScreen::changeTextStyleSmall);
        // A tab left by the pointer needs a slot of its own, because the active tab must get its
        // black caption back. BACK is never active and takes the plain one.
        if (i < 4) {
            m_settingsTabs[i] = tab;
            connect(tab, &StartScreenSmallButton::removed, this, &StartScreen::clearTextStyleSmallSettings);
        } else {
            connect(tab, &StartScreenSmallButton::removed, this, &StartScreen::clearTextStyleSmall);
        }
    }
    // The loop variable is a reference to the array's pointer, so each new panel is stored in
    // m_settingsPanels. All four share one rectangle, and only one may be shown at a time.
    for (QLabel*& panel : m_settingsPanels) {
        panel = new QLabel(page);
        panel->setObjectName(QStringLiteral("start_settings_bg"));
        panel->setGeometry(235, 0, 713, 454);
        panel->hide();
    }
    m_settingsPanels[0]->show();
    // Without loaded settings the page is still built, showing the defaults of a fresh CSettings.
    // Changes made then go nowhere, as changeProgramSetting returns at once.
    const CSettings fallback;
    const CSettings& s = g_CSettings ? *g_CSettings : fallback;

    // Interface.
    QLabel* panel = m_settingsPanels[0];
    rowCaption(panel, "current_skin", QRect(25, 20, 225, 22), tr("Current Skin"));
    // The skin box has a single item, is disabled and is connected to nothing: it only displays.
    valueBox(panel, QRect(250, 20, 250, 22), {QStringLiteral("rkv")}, {}, 75)->setEnabled(false);
    rowCaption(panel, "display_mode", QRect(25, 64, 225, 22), tr("Display Mode"));
    ComboBox* display = valueBox(panel, QRect(250, 64, 250, 22), {tr("Windowed"), tr("Full Screen")}, {}, 45);
    // SelectDisplayMode passes on the bare index, so the order of the two items is part of the
    // setting: 0 is windowed, 1 is full screen.
    display->setCurrentIndex(s.windowed ? 0 : 1);
    connect(display, qOverload<int>(&ComboBox::activated), this, &StartScreen::SelectDisplayMode);
    rowCaption(panel, "window_size", QRect(25, 108, 225, 22), tr("Window Size"));
    QStringList sizes = programWindowSizes();
    // Only the first entry is a word and needs translating. The list must not be empty, as this
    // writes to index 0.
    sizes[0] = tr("Maximized");
    ComboBox* size = valueBox(panel, QRect(250, 108, 250, 22), sizes, {}, 250);
    size->setCurrentIndex(windowSizeIndex(s.window_size));
    connect(size, qOverload<int>(&ComboBox::activated), this, &StartScreen::SelectResolution);
    rowCaption(panel, "metric_system", QRect(25, 152, 225, 22), tr("Use Metric System"));
    m_metricCheck = checkBox(panel, QRect(250, 152, 250, 22), s.metric_system);
    connect(m_metricCheck, &CheckBoxYellow::stateChanged, this, &StartScreen::UseMetricSystem);
    rowCaption(panel, "player_popup", QRect(25, 196, 225, 22), tr("Disable Player Info Popup"));
    m_popupCheck = checkBox(panel, QRect(250, 196, 250, 22), s.disable_player_popup);
    connect(m_popupCheck, &CheckBoxYellow::stateChanged, this, &StartScreen::UsePlayerPopup);

    // Misc.
    panel = m_settingsPanels[1];
    rowCaption(panel, "logo_cache", QRect(25, 20, 175, 22), tr("Logo cache mode"));
    m_logoCacheBox = valueBox(panel, QRect(200, 20, 320, 22),
                              {tr("Cache disabled (slow)"), tr("Normal cache"), tr("Cache all logos (high memory usage)")},
                              logoCacheValues(), 45);
    // The logo cache, like the render mode and the debug trace further down, is read from its own
    // global and not from the settings object.
    selectValue(m_logoCacheBox, logoCacheValues(), g_LogoCacheMode);
    connect(m_logoCacheBox, qOverload<int>(&ComboBox::activated), this, &StartScreen::SelectLogoCache);
    rowCaption(panel, "rolling_saves", QRect(25, 64, 175, 22), tr("Use Rolling Saves"));
    // Only the value 2 counts as switched on; any other number shows an empty box.
    m_rollingCheck = checkBox(panel, QRect(200, 64, 200, 22), s.rolling_saves == 2);
    connect(m_rollingCheck, &CheckBoxYellow::stateChanged, this, &StartScreen::UseRollingSaves);
    auto* item = new QPushButton(tr("Create Item"), panel);
    item->setObjectName(QStringLiteral("startscreen_dialog_button"));
    item->setGeometry(25, 130, 250, 20);
    connect(item, &QPushButton::clicked, this, &StartScreen::CreateItemDialogSlot);

    // Faces.
    panel = m_settingsPanels[2];
    rowCaption(panel, "shader_mode", QRect(25, 20, 175, 22), tr("OpenGL Shader Mode"));
    // The texts must stay in the order of shaderModeValues(), since the value beside the chosen
    // text is what gets stored. The same holds for the other boxes with a list of values.
    m_shaderBox = valueBox(panel, QRect(200, 20, 320, 22), {tr("Shader Mode"), tr("No Shader Mode"), tr("3D Disabled")},
                           shaderModeValues(), 45);
    selectValue(m_shaderBox, shaderModeValues(), s.shader_mode);
    connect(m_shaderBox, qOverload<int>(&ComboBox::activated), this, &StartScreen::SelectShaderMode);
    rowCaption(panel, "render_mode", QRect(25, 64, 175, 22), tr("Face rendering mode"));
    m_renderModeBox = valueBox(panel, QRect(200, 64, 320, 22),
                               {tr("Use default rendering mode"), tr("Force rendering mode 1"),
                                tr("Force rendering mode 2"), tr("Force rendering mode 3")},
                               renderModeValues(), 45);
    selectValue(m_renderModeBox, renderModeValues(), g_FaceRenderMode);
    connect(m_renderModeBox, qOverload<int>(&ComboBox::activated), this, &StartScreen::SelectRenderMode);
    rowCaption(panel, "always_caps", QRect(25, 108, 175, 22), tr("Use caps for players"));
    m_capsCheck = checkBox(panel, QRect(200, 108, 200, 22), s.always_caps);
    connect(m_capsCheck, &CheckBoxYellow::stateChanged, this, &StartScreen::EnableAlwaysCaps);
    rowCaption(panel, "zoom_out", QRect(25, 152, 175, 22), tr("Face zoom mode"));
    m_zoomBox = valueBox(panel, QRect(200, 152, 320, 22),
                         {tr("Zoom in (see face)"), tr("Zoom normal"), tr("Zoom out (see more jersey)")},
                         zoomModeValues(), 45);
    selectValue(m_zoomBox, zoomModeValues(), s.zoom_mode);
    connect(m_zoomBox, qOverload<int>(&ComboBox::activated), this, &StartScreen::SelectZoomMode);
    rowCaption(panel, "enable_facegen", QRect(25, 196, 175, 22), tr("Enable faces"));
    m_facesCheck = checkBox(panel, QRect(200, 196, 200, 22), s.enable_facegen);
    connect(m_facesCheck, &CheckBoxYellow::stateChanged, this, &StartScreen::EnableFacegen);
    rowCaption(panel, "note_fg_restart", QRect(25, 262, 525, 22),
               tr("Note: You must start the game again for the changes to take effect!"));
    // Without a face system in this run the options cannot be tried and stay disabled; only faces switched off by
    // this very setting can be switched on again here, for the next start.
    if (!faceSystemExists()) {
        // All five are disabled first and the faces box is then set on its own; in the opposite
        // order the loop would disable it again. With g_bFacesOffBySetting true it is the one
        // control left working.
        for (QWidget* control : std::initializer_list<QWidget*>{m_shaderBox, m_renderModeBox, m_capsCheck, m_zoomBox,
                                                                m_facesCheck})
            control->setEnabled(false);
        m_facesCheck->setEnabled(g_bFacesOffBySetting);
        rowCaption(panel, "faces_disabled", QRect(25, 296, 525, 22), tr("The face options are currently disabled."));
    }

    // Troubleshooting.
    panel = m_settingsPanels[3];
    rowCaption(panel, "debug_trace", QRect(25, 20, 250, 22), tr("Enable debug trace"));
    m_traceCheck = checkBox(panel, QRect(275, 20, 200, 22), g_trace_mode);
    connect(m_traceCheck, &CheckBoxYellow::stateChanged, this, &StartScreen::EnableDebugTrace);
    const struct
    {
        int y;
        const char* text;
        void (StartScreen::*slot)();
    } tools[] = {
        {86, QT_TR_NOOP("Open trace file"), &StartScreen::OpenTraceFileSlot},
        {130, QT_TR_NOOP("Open customizable data folder"), &StartScreen::OpenCustDataSlot},
        {174, QT_TR_NOOP("Open settings folder"), &StartScreen::OpenSettingsSlot},
        {218, QT_TR_NOOP("About this game"), &StartScreen::OpenAboutDialogSlot},
    };
    for (const auto& tool : tools) {
        auto* button = new QPushButton(tr(tool.text), panel);
        button->setObjectName(QStringLiteral("startscreen_dialog_button"));
        button->setGeometry(30, tool.y, 250, 20);
        connect(button, &QPushButton::clicked, this, tool.slot);
    }
}

// Tab numbers have a gap while panels are counted without one: tabs 0, 1, 3 and 4 give panels 0,
// 1, 2 and 3. The faces slot sets tab 3, for instance, and panel 2 appears. Any other number, 2
// included, gives -1.
int StartScreen::settingsPanelIndex(int tab)
{
    switch (tab) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 2;
    case 4: return 3;
    default: return -1;
    }
}

void StartScreen::updateSettingsLabel()
{
    // All four tabs go back to the plain look before one is marked, so two can never look active
    // at once.
    for (int i = 0; i < 4; ++i) {
        // A missing panel means the page has not been built, and then there are no tabs to touch
        // either.
        if (!m_settingsPanels[i])
            return;
        m_settingsPanels[i]->hide();
        // Names of their own, not the BACK entry's: a lookup of BACK by its name stays unambiguous.
        m_settingsTabs[i]->setObjectName(QStringLiteral("startscreen_settings_tab"));
        // A new object name does not restyle a widget that is already polished. Taking the style
        // off and putting it on again makes the style sheet's rules for that name apply.
        m_settingsTabs[i]->style()->unpolish(m_settingsTabs[i]);
        m_settingsTabs[i]->style()->polish(m_settingsTabs[i]);
        m_settingsTabs[i]->update();
        setSmallCaptionStyle(m_settingsTabs[i], false);
    }
    const int current = settingsPanelIndex(m_currentSettingsTab);
    // A number without a panel leaves all four hidden and no tab marked.
    if (current < 0)
        return;
    StartScreenSmallButton* tab = m_settingsTabs[current];
    m_settingsPanels[current]->show();
    tab->setObjectName(QStringLiteral("startscreen_settings_tab_active"));
    tab->style()->unpolish(tab);
    tab->style()->polish(tab);
    tab->update();
    // Has to come after the loop above, whose call of setSmallCaptionStyle gave this caption its
    // ordinary colour.
    for (auto* label : tab->findChildren<QLabel*>(QStringLiteral("start_buttons_small")))
        label->setStyleSheet(QLatin1String(kTabBlackStyle));
}

void StartScreen::openInterfaceSlot()
{
    m_currentSettingsTab = 0;
    updateSettingsLabel();
}

void StartScreen::openMiscSlot()
{
    m_currentSettingsTab = 1;
    updateSettingsLabel();
}

void StartScreen::openFacegenSlot()
{
    m_currentSettingsTab = 3;
    updateSettingsLabel();
}

void StartScreen::openHelpSlot()
{
    m_currentSettingsTab = 4;
    updateSettingsLabel();
}

void StartScreen::clearTextStyleSmallSettings()
{
    auto* button = qobject_cast<StartScreenSmallButton*>(sender());
    if (!button)
        return;
    // This also repaints the active tab's caption when the pointer leaves that very tab, so the
    // black is put back below. If it left another tab, the active one is merely given the same
    // style again.
    setSmallCaptionStyle(button, false);
    if (!button->isEnabled())
        return;
    const int current = settingsPanelIndex(m_currentSettingsTab);
    if (current >= 0 && m_settingsTabs[current])
        for (auto* label : m_settingsTabs[current]->findChildren<QLabel*>(QStringLiteral("start_buttons_small")))
            label->setStyleSheet(QLatin1String(kTabBlackStyle));
}

// Every control's slot ends here. The number is a ProgramSetting passed as int, and check boxes
// arrive as 0 or 1. A value that applyProgramSetting turns down is neither written nor reported.
void StartScreen::changeProgramSetting(int setting, int value)
{
    if (!g_CSettings)
        return;
    if (!applyProgramSetting(*g_CSettings, ProgramSetting(setting), value))
        return;
    // A settings file that cannot be written is told once; the values hold for this run all the same.
    const QString problem = settingsWriteProblem(writeSettingsFile());
    if (!problem.isEmpty())
        showLongMessageDialog(tr("Attention"), problem, tr("OK"));
}

void StartScreen::SelectDisplayMode(int index)
{
    changeProgramSetting(int(ProgramSetting::DisplayMode), index);
}

void StartScreen::SelectResolution(int index)
{
    changeProgramSetting(int(ProgramSetting::WindowSize), index);
}

void StartScreen::UseMetricSystem()
{
    // The box itself is asked because stateChanged reports a checked box as 2, while isChecked()
    // gives the 0 or 1 passed on here. The other check box slots do the same.
    changeProgramSetting(int(ProgramSetting::MetricSystem), m_metricCheck->isChecked());
}

void StartScreen::UsePlayerPopup()
{
    changeProgramSetting(int(ProgramSetting::PlayerPopupOff), m_popupCheck->isChecked());
}

void StartScreen::SelectLogoCache(int)
{
    // The item's stored value is passed on, not its index, so the numbers in the settings do not
    // depend on the places in the list.
    changeProgramSetting(int(ProgramSetting::LogoCache), m_logoCacheBox->currentData().toInt());
}

void StartScreen::UseRollingSaves()
{
    changeProgramSetting(int(ProgramSetting::RollingSaves), m_rollingCheck->isChecked());
}

void StartScreen::SelectShaderMode(int)
{
    // The level is stored in any case; the test only decides whether the running face system takes
    // it now. With a highest level of 1, a choice of 2 would be stored but not applied. Without a
    // face system the first half of the test stops the call.
    const int level = m_shaderBox->currentData().toInt();
    // The running face system draws at the chosen level at once, as far as its OpenGL version allows.
    if (g_MyFaceGen && level <= g_MyFaceGen->highestOpenGlLevel())
        g_MyFaceGen->setOpenGlLevel(level);
    changeProgramSetting(int(ProgramSetting::ShaderMode), level);
}

void StartScreen::SelectRenderMode(int)
{
    changeProgramSetting(int(ProgramSetting::RenderMode), m_renderModeBox->currentData().toInt());
}

void StartScreen::EnableAlwaysCaps(int)
{
    changeProgramSetting(int(ProgramSetting::AlwaysCaps), m_capsCheck->isChecked());
}

void StartScreen::SelectZoomMode(int)
{
    changeProgramSetting(int(ProgramSetting::ZoomMode), m_zoomBox->currentData().toInt());
}

void StartScreen::EnableFacegen(int)
{
    // The notice comes up on every toggle, on or off. The box is read after this call, and that
    // state is what gets stored.
    showLongMessageDialog(tr("Attention"), tr("You have to quit the game and restart for the changes to take effect."),
                          tr("OK"));
    changeProgramSetting(int(ProgramSetting::EnableFaces), m_facesCheck->isChecked());
}

void StartScreen::EnableDebugTrace(int)
{
    changeProgramSetting(int(ProgramSetting::DebugTrace), m_traceCheck->isChecked());
}

// The trace file lies under the custom-data folder, so without that folder there is no path to
// open and the click does nothing.
void StartScreen::OpenTraceFileSlot()
{
    // The trace file is where the trace log writes it: "debug/rkv_trace.txt" of the custom-data folder.
    if (!baseFolder(DUDA_CUST_DATA).isEmpty())
        platform::openUrl(QUrl::fromLocalFile(traceFilePath()));
}

void StartScreen::OpenCustDataSlot()
{
    const QString folder = baseFolder(DUDA_CUST_DATA);
    if (!folder.isEmpty())
        platform::openUrl(QUrl::fromLocalFile(folder));
}

void StartScreen::OpenSettingsSlot()
{
    // The folder is asked for at each click and not kept; while it is empty nothing is opened.
    const QString folder = baseFolder(DUDA_PREF_DATA);
    if (!folder.isEmpty())
        platform::openUrl(QUrl::fromLocalFile(folder));
}

void StartScreen::CreateItemDialogSlot()
{
    emit CreateItemDialog(1, QString(), QString());
}
