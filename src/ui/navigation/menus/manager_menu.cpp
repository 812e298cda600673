// ManagerMenu: building the panel and acting on its entries.
#include "ui/navigation/menus/manager_menu.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/manager_menu_entries.h"
#include "app/navigation/screen_request.h"
#include "database/csv_export.h"
#include "foundation/progress_sink.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/request_entries.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Confirmation questions of the shell the resign and retire entries ask.
constexpr int kResignQuestion = 7;
constexpr int kRetireQuestion = 17;
constexpr int kResignNationalQuestion = 18;

}  // namespace

ManagerMenu::ManagerMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    createDialog();
}

// Runs once, from the constructor. It creates the buttons and makes the connections, while
// updateDialog() later only shows, hides, moves or restyles what was made here. A second call
// would add a second set of buttons over the first and leave the members pointing at the new ones.
void ManagerMenu::createDialog()
{
    const ManagerMenuEntries entries = managerMenuEntries();

    addHeader(8, 135, tr("BASICS"), "upperAreaText");
    // Rows start 15 pixels apart but are 20 high, so neighbours overlap by 5: an entry at y 30
    // reaches to 50, and the next starts at 45. The later one lies on top, as Qt stacks a newer
    // sibling above an older one.
    m_optionsEntry = addEntry(8, 30, 135, 20, tr("Manager Options"));
    connect(m_optionsEntry, &QPushButton::clicked, this, &ManagerMenu::ManagerOptionsSlot);
    // The bound request is separate from the click: the click runs ManagerOptionsSlot(), which
    // builds its own request with the strip added. When an entry gets another target, change both
    // places.
    bindScreenRequest(m_optionsEntry, ScreenRequest::managerOptions());
    // The hot-seat entries: the choice of the manager in control when the game has more than one, the list of
    // human managers for a commissioner.
    m_selectGmEntry = addEntry(8, entries.selectActiveGmY, 135, 20, tr("Select Active GM"));
    connect(m_selectGmEntry, &QPushButton::clicked, this, [this] { askDialog(DialogRequest::selectGm(false)); });
    bindDialogRequest(m_selectGmEntry, DialogRequest::selectGm(false));
    m_selectGmEntry->setVisible(entries.selectActiveGm);
    m_humanGmsEntry = addEntry(8, entries.manageHumanGmsY, 135, 20, tr("Manage Human GMs"));
    connect(m_humanGmsEntry, &QPushButton::clicked, this, [this] { askDialog(DialogRequest::addRemoveGms()); });
    bindDialogRequest(m_humanGmsEntry, DialogRequest::addRemoveGms());
    m_humanGmsEntry->setVisible(entries.manageHumanGms);
    m_onlineEntry = addEntry(8, 45, 135, 20, tr("Manage Online League"));
    connect(m_onlineEntry, &QPushButton::clicked, this, [this] { askDialog(DialogRequest::createTeamFile()); });
    bindDialogRequest(m_onlineEntry, DialogRequest::createTeamFile());
    m_onlineEntry->hide();

    addHeader(153, 115, tr("YOUR JOB"), "upperAreaText2");
    m_jobsEntry = addEntry(153, 30, 115, 20, tr("Available Jobs"));
    connect(m_jobsEntry, &QPushButton::clicked, this, &ManagerMenu::openAvailableJobsSlot);
    bindScreenRequest(m_jobsEntry, ScreenRequest::jobOffers());
    m_confidenceEntry = addEntry(153, 45, 115, 20, tr("Owner Confidence"));
    connect(m_confidenceEntry, &QPushButton::clicked, this, &ManagerMenu::openOwnerConfidenceSlot);
    bindScreenRequest(m_confidenceEntry, ScreenRequest::boardConfidence());
    // The two resign entries are 125 wide, 10 more than the column's header, and end at 153 + 125
    // = 278, still 15 short of the next column at 293.
    m_resignEntry = addEntry(153, 60, 125, 20, tr("Resign from Team"));
    connect(m_resignEntry, &QPushButton::clicked, this, &ManagerMenu::openResignSlot);
    // The same constant goes to askQuestion() in openResignSlot(), so the question bound to the
    // entry and the one asked on a click cannot drift apart.
    bindQuestion(m_resignEntry, kResignQuestion);
    m_nationalResignEntry = addEntry(153, 75, 125, 20, tr("Resign from Nat. Team"));
    connect(m_nationalResignEntry, &QPushButton::clicked, this, &ManagerMenu::openResignNatSlot);
    bindQuestion(m_nationalResignEntry, kResignNationalQuestion);

    addHeader(293, 125, tr("INFO + TOOLS"), "upperAreaText3");
    m_csvEntry = addEntry(293, 30, 135, 20, tr("Create CSV Export"));
    connect(m_csvEntry, &QPushButton::clicked, this, &ManagerMenu::createCsvSlot);
    // The export runs here; what it needs of the shell is the progress window.
    bindSignalRequest(m_csvEntry, QMetaMethod::fromSignal(&UpperArea::OpenProgressBar));
    // Decided once, at construction: updateDialog() does not set this entry's visibility again.
    m_csvEntry->setVisible(entries.csvExport);
    if (entries.hallOfFame) {
        // Made only when the entry table asks for it. Otherwise m_hallOfFameEntry stays null, so
        // hallOfFameEntry() can return null and updateDialog() must not touch it.
        m_hallOfFameEntry = addEntry(293, 45, 135, 20, tr("Hall Of Fame"));
        connect(m_hallOfFameEntry, &QPushButton::clicked, this, &ManagerMenu::openHallOfFameSlot);
        bindScreenRequest(m_hallOfFameEntry, ScreenRequest::hallOfFame(0));
    }
    // Every achievement of the program with the ones the user has earned, over the whole window.
    m_achievementsEntry = addEntry(293, entries.achievementsY, 135, 20, tr("Achievements"));
    connect(m_achievementsEntry, &QPushButton::clicked, this, &ManagerMenu::openAchievementsSlot);
    bindScreenRequest(m_achievementsEntry, ScreenRequest::achievements());
    m_retireEntry = addEntry(293, entries.retireY, 125, 20, tr("Retire"));
    connect(m_retireEntry, &QPushButton::clicked, this, &ManagerMenu::openRetireSlot);
    bindQuestion(m_retireEntry, kRetireQuestion);

    // Has to come last, because updateDialog() dereferences the entry pointers set above.
    updateDialog();
}

// Asks for the entry table afresh and applies the parts that can change while the panel lives. The
// CSV, Hall of Fame and Achievements entries keep the state they were built with. Retire is shown
// or hidden here but keeps its y.
void ManagerMenu::updateDialog()
{
    const ManagerMenuEntries entries = managerMenuEntries();
    m_confidenceEntry->setVisible(entries.ownerConfidence);
    m_resignEntry->setVisible(entries.resignFromTeam);
    m_nationalResignEntry->setVisible(entries.resignFromNationalTeam);
    m_retireEntry->setVisible(entries.retire);
    m_selectGmEntry->setVisible(entries.selectActiveGm);
    m_selectGmEntry->move(8, entries.selectActiveGmY);
    m_humanGmsEntry->setVisible(entries.manageHumanGms);
    m_humanGmsEntry->move(8, entries.manageHumanGmsY);
    applyPanelStyle();
    setEntryEnabled(m_humanGmsEntry, entries.manageHumanGmsEnabled);
}

void ManagerMenu::ManagerOptionsSlot() { openScreen(ScreenRequest::managerOptions().withStrip()); }
void ManagerMenu::openOwnerConfidenceSlot() { openScreen(ScreenRequest::boardConfidence().withStrip()); }
void ManagerMenu::openAvailableJobsSlot() { openScreen(ScreenRequest::jobOffers().withStrip()); }
void ManagerMenu::openHallOfFameSlot() { openScreen(ScreenRequest::hallOfFame(0).withStrip()); }
// Requested without withStrip(), unlike the other screens here, as this one covers the whole
// window.
void ManagerMenu::openAchievementsSlot() { openScreen(ScreenRequest::achievements()); }
void ManagerMenu::openGmLeadersSlot() { openScreen(ScreenRequest::gmLeaderboards().withStrip()); }
void ManagerMenu::openExploreGameWorldSlot() { openScreen(ScreenRequest::world().withStrip()); }
void ManagerMenu::openWorldRankingSlot() { openScreen(ScreenRequest::worldRanking().withStrip()); }
// The resign and retire slots only put the question; nothing about the manager's job changes in
// this class.
void ManagerMenu::openResignSlot() { askQuestion(kResignQuestion); }
void ManagerMenu::openResignNatSlot() { askQuestion(kResignNationalQuestion); }
void ManagerMenu::openRetireSlot() { askQuestion(kRetireQuestion); }

// The export runs inside this call, and its progress goes out through the three signals. The
// sink's callbacks capture this, and the sink is a local that lives until the export has returned.
void ManagerMenu::createCsvSlot()
{
    // The event loop runs between the files: a second click meanwhile must not start another export.
    if (m_exporting)
        return;
    m_exporting = true;
    CallbackProgressSink progress(
        [this](int maximum) {
            // Events are processed straight after the signal so that the progress window can
            // appear before the first file keeps the thread busy.
            emit OpenProgressBar(maximum);
            QCoreApplication::processEvents();
        },
        [this](int step, const QString& text) {
            // The text arrives as a source string and serves as the translation key in this
            // class's context. tr() returns it unchanged where no translation exists.
            emit UpdateProgressBar(step, tr(qPrintable(text)));
            pumpProgressEvents();
        },
        [this] { emit CloseProgressBar(); });
    const CsvExportResult result = createCsvExport(openGameFolder(), progress);
    // Cleared before the message below, so the flag covers the export alone and a new export can
    // start once this one has returned.
    m_exporting = false;
    // A run without failures ends silently when the progress window closes. With two failed files
    // the message shows its sentence and then two lines, one name on each.
    if (!result.failedFiles.isEmpty())
        showMessageDialog(tr("Error!"),
                          tr("These files could not be written:\n%1").arg(result.failedFiles.join(QLatin1Char('\n'))),
                          tr("OK"));
}
