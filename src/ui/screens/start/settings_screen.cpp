// SettingsScreen: the boxes of both pages, showing the open game's settings and storing them on SAVE.
#include "ui/screens/start/settings_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/beard_style.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <iterator>

namespace {

// These sizes are shared by the row helpers and the boxes. A control starts at 5 + 260 + 5 = 270
// and ends at 410, inside the box width of 260 + 140 + 25 = 425.
constexpr int kLabelWidth = 260;
constexpr int kControlWidth = 140;
// Rows are a little taller than the controls, so the style sheet's padding never cuts a value.
constexpr int kPitch = 30;
constexpr int kRowHeight = 28;
constexpr int kFirstRow = 35;
// Rows count from 0 below the box title: row 0 is at 35, row 3 at 35 + 3 * 30 = 125.
constexpr int rowY(int row) { return kFirstRow + row * kPitch; }
// Takes the number of rows, not the last index: three rows need 35 + 90 + 8 = 133 pixels.
constexpr int boxHeight(int rows) { return kFirstRow + rows * kPitch + 8; }
constexpr int kBoxWidth = kLabelWidth + kControlWidth + 25;
constexpr int kBeardsBoxWidth = 560;

// One whole-number setting. The member pointer lets the same table build the control, fill it in
// showValues() and read it in shownValues(), so a new entry is covered in all three places. `name`
// becomes the object name by which the control is found again and must be unique on the screen.
struct SpinRow {
    const char* label;
    const char* name;
    bool alternate;
    SettingRange range;
    int GameSettingsValues::*member;
};

// The order here is the order on the screen. buildGamePage() inserts the save percentage before
// index 5, so an entry added or removed above that point moves it relative to its neighbours, and
// the index there has to follow.
const SpinRow kHofRows[] = {
    {QT_TRANSLATE_NOOP("SettingsScreen", "Min. Years Retired"), "HofYearsRetired", false, kHofYearsRetiredRange,
     &GameSettingsValues::hofYearsRetired},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Min. Fulfilled Criteria"), "HofMinCriteria", true, kHofMinCriteriaRange,
     &GameSettingsValues::hofMinCriteria},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Games"), "HofMinGamesGoalies", false, kHofStatRange,
     &GameSettingsValues::hofMinGamesGoalies},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Wins"), "HofMinWinsGoalies", true, kHofStatRange,
     &GameSettingsValues::hofMinWinsGoalies},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Shutouts"), "HofMinShutoutsGoalies", false,
     kHofShutoutsRange, &GameSettingsValues::hofMinShutoutsGoalies},
    // The save percentage (a fraction) sits here, at row 6.
    {QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Games"), "HofMinGamesDef", true, kHofStatRange,
     &GameSettingsValues::hofMinGamesDef},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Points"), "HofMinPointsDef", false, kHofStatRange,
     &GameSettingsValues::hofMinPointsDef},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Goals"), "HofMinGoalsDef", true, kHofStatRange,
     &GameSettingsValues::hofMinGoalsDef},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Plus/Minus"), "HofMinPlusMinusDef", false, kHofStatRange,
     &GameSettingsValues::hofMinPlusMinusDef},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Points"), "HofMinPointsOff", true, kHofStatRange,
     &GameSettingsValues::hofMinPointsOff},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Goals"), "HofMinGoalsOff", false, kHofStatRange,
     &GameSettingsValues::hofMinGoalsOff},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Assists"), "HofMinAssistsOff", true, kHofStatRange,
     &GameSettingsValues::hofMinAssistsOff},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Plus/Minus"), "HofMinPlusMinusOff", false, kHofStatRange,
     &GameSettingsValues::hofMinPlusMinusOff},
};

// The yes/no counterpart of SpinRow, used in the same three places.
struct CheckRow {
    const char* text;
    const char* name;
    bool GameSettingsValues::*member;
};

// The box for these rows is sized with boxHeight(4); a further entry needs that number raised too.
const CheckRow kOptionRows[] = {
    {QT_TRANSLATE_NOOP("SettingsScreen", "Fog of War"), "_BlindMode", &GameSettingsValues::blindMode},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Show Home Screen after advancing day-by-day"), "_IgnoreGames",
     &GameSettingsValues::ignoreGames},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Always sim day-by-day"), "_DayByDay", &GameSettingsValues::dayByDay},
    {QT_TRANSLATE_NOOP("SettingsScreen", "Cannot be fired"), "_Fired", &GameSettingsValues::cannotBeFired},
};

QLabel* rowLabel(QWidget* box, bool alternate, const QString& text, int y, int width = kLabelWidth)
{
    // The two label classes differ, so one branch is cast to QLabel* to give the conditional a
    // common type.
    QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
    label->setText(text);
    label->setGeometry(5, y, width, kRowHeight);
    return label;
}

// Adds the label and the control of one row, both owned by the box. Only the control is returned;
// whoever needs the label has to look it up among the box's children.
SpinBox* spinRow(QWidget* box, const QString& text, const char* name, bool alternate, SettingRange range, int y)
{
    rowLabel(box, alternate, text, y);
    auto* spin = new SpinBox(box);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(range.minimum, range.maximum);
    spin->setGeometry(5 + kLabelWidth + 5, y, kControlWidth, kRowHeight);
    return spin;
}

// Like spinRow(), but for a fraction starting at 0. `decimals` also limits what can be stored,
// since QDoubleSpinBox rounds its value to that many places.
QDoubleSpinBox* fractionRow(QWidget* box, const QString& text, const char* name, bool alternate, double maximum,
                            int decimals, double step, int y)
{
    rowLabel(box, alternate, text, y);
    auto* spin = new QDoubleSpinBox(box);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0.0, maximum);
    spin->setDecimals(decimals);
    spin->setSingleStep(step);
    spin->setGeometry(5 + kLabelWidth + 5, y, kControlWidth, kRowHeight);
    return spin;
}

// The text belongs to the check box itself, so there is no separate label and the box may use
// nearly the full width: 10 to 415 for a width of 425.
QCheckBox* checkRow(QWidget* box, const QString& text, const char* name, int y, int width)
{
    auto* check = new QCheckBox(text, box);
    check->setObjectName(QLatin1String(name));
    check->setGeometry(10, y, width - 20, kRowHeight);
    return check;
}

// The entries' order matters beyond the display: the screen loads and stores the chosen index, not
// the text.
ComboBox* comboRow(QWidget* box, const QString& text, const char* name, const QStringList& entries, int y)
{
    rowLabel(box, true, text, y);
    auto* combo = new ComboBox(box);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(entries);
    combo->setGeometry(5 + kLabelWidth + 5, y, kControlWidth, kRowHeight);
    combo->view()->setMinimumHeight(75);
    return combo;
}

// The box's title runs across the box only (its default width is wider than these boxes).
void fitTitle(BackgroundLabel* box)
{
    if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->resize(box->width(), title->height());
}

// Finds a control at any depth by its object name, which is how building, showing and reading the
// values are tied together. The result is null when the name or the type does not match, and
// callers use it directly, so a renamed control must be renamed in every lookup.
template <typename T>
T* child(const QWidget* screen, const char* name)
{
    return screen->findChild<T*>(QLatin1String(name));
}

}  // namespace

SettingsScreen::SettingsScreen(QWidget* parent, int page) : ScreenBase(parent, ScreenId::Settings)
{
    // Any number other than 1 falls back to the game settings: page 2 becomes 0.
    m_page = page == 1 ? 1 : 0;
    buildUi();
}

SettingsScreen::SettingsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::Settings)
{
    // Reads back what saveHistoryState() wrote, the page as the first value. An entry without
    // values opens page 0. Only the page is restored; the settings are loaded again by buildUi().
    m_page = !entry.values.isEmpty() && entry.values.first().toInt() == 1 ? 1 : 0;
    buildUi();
}

SettingsScreen::~SettingsScreen() = default;

void SettingsScreen::saveHistoryState() { pushScreenHistory({m_page}, ScreenId::Settings); }

// Only remembers the page. The boxes change when showActiveWidget() or updateScreen() runs
// afterwards.
void SettingsScreen::setPage(int page) { m_page = page == 1 ? 1 : 0; }

// Switches the visible boxes without loading the settings again, so edits not yet saved stay in
// the controls.
void SettingsScreen::updateScreen() { showActiveWidget(); }

// Both pages exist all the time and are merely shown or hidden. shownValues() relies on that, as
// it reads the controls of both pages whichever one is visible.
void SettingsScreen::showActiveWidget()
{
    for (QWidget* box : {m_hofBox, m_injuryBox, m_developmentBox, m_autosaveBox, m_optionsBox})
        box->setVisible(m_page == 0);
    for (QWidget* box : {m_beardsBox, m_faceOptionsBox})
        box->setVisible(m_page == 1);
}

// The order matters: both pages must be built before showValues() looks up their controls by name,
// and the boxes need their final width before fitTitle() copies it to the titles.
void SettingsScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    // Without a parent the geometry is left alone, as there is no size to derive it from.
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    buildGamePage();
    buildFacePage();

    for (BackgroundLabel* box : {m_hofBox, m_injuryBox, m_developmentBox, m_autosaveBox, m_optionsBox, m_beardsBox,
                                 m_faceOptionsBox})
        fitTitle(box);

    m_saveButton = new QPushButton(tr("SAVE"), this);
    m_saveButton->setObjectName(QStringLiteral("action"));  // the style sheet's look of a command button
    m_saveButton->setGeometry(5, 5, 120, 30);
    m_saveButton->setStyleSheet(QStringLiteral("QPushButton { background-color: #2591b5; color: #ffffff; border: none; "
                                               "border-radius: 3px; font-weight: bold; }"));
    connect(m_saveButton, &QPushButton::clicked, this, &SettingsScreen::saveSettings);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("SettingsMessage"));
    // Ends at 135 + 730 = 865, the right edge of the second column of boxes (440 + 425).
    m_message->setGeometry(135, 5, 2 * kBoxWidth - 120, 34);
    m_message->setWordWrap(true);
    m_message->hide();  // until SAVE has something to say

    // The loaded values are kept as the base for shownValues(), which overwrites only what the
    // controls can express.
    m_loaded = loadGameSettingsValues(openGameSettingsOwners());
    showValues(m_loaded);
    showActiveWidget();
}

// Lays out two columns: the hall of fame box on the left and four boxes stacked on the right.
// `below` carries the top of the next right-hand box, 10 pixels under the previous one: 45 + 73 +
// 10 = 128, then 271, then 354.
void SettingsScreen::buildGamePage()
{
    const int top = 45;
    m_hofBox = new BackgroundLabel(this, tr("HALL OF FAME"));
    m_hofBox->setGeometry(5, top, kBoxWidth, boxHeight(16));
    // The index is the stored value: 0 disabled, 1 automatic, 2 committee. Reordering the entries
    // would change the meaning of saved games.
    comboRow(m_hofBox, tr("Induction Type"), "HofInductionType",
             {tr("Disabled"), tr("Automatic"), tr("Committee")}, rowY(0));
    int y = rowY(1);
    for (int i = 0; i < int(std::size(kHofRows)); ++i) {
        // The combo box has row 0 and the first five entries have rows 1 to 5, so the fraction
        // lands at 65 + 5 * 30 = 215, which is rowY(6). It is built by hand because SpinRow can
        // only point to int members.
        if (i == 5) {
            fractionRow(m_hofBox, tr("Goalies: Min. Save Pct."), "HofMinSvPctGoalies", false, 1.0, 3, 0.005, y);
            y += kPitch;
        }
        const SpinRow& row = kHofRows[i];
        spinRow(m_hofBox, tr(row.label), row.name, row.alternate, row.range, y);
        y += kPitch;
    }

    const int right = 15 + kBoxWidth;
    m_injuryBox = new BackgroundLabel(this, tr("INJURY OPTIONS"));
    // Sized for the one visible row. Rows 1 and 2 lie below the box's edge, so showing them again
    // also needs boxHeight(3) and a lower start for the boxes underneath.
    m_injuryBox->setGeometry(right, top, kBoxWidth, boxHeight(1));
    checkRow(m_injuryBox, tr("Enable Injuries"), "_EnableInjury", rowY(0), kBoxWidth);
    // The two frequencies are kept with the game but not offered: their rows stay hidden.
    for (QWidget* w : {static_cast<QWidget*>(fractionRow(m_injuryBox, tr("Injury Frequency"), "injury_box", false,
                                                         kInjuryFrequencyMax, 2, 0.01, rowY(1))),
                       static_cast<QWidget*>(fractionRow(m_injuryBox, tr("Injury Frequency Training"),
                                                         "injury_box_training", true, kInjuryFrequencyMax, 2, 0.01,
                                                         rowY(2)))})
        w->hide();
    // fractionRow() does not return its label, so the labels of the hidden rows are found here by
    // type. The title is a QLabel as well and has to be spared by name. Explicitly hidden children
    // stay hidden when showActiveWidget() shows the box.
    for (QLabel* label : m_injuryBox->findChildren<QLabel*>())
        if (label->objectName() != QLatin1String("BoxHeaderLabel"))
            label->hide();

    m_developmentBox = new BackgroundLabel(this, tr("DEVELOPMENT OPTIONS"));
    int below = top + boxHeight(1) + 10;
    m_developmentBox->setGeometry(right, below, kBoxWidth, boxHeight(3));
    checkRow(m_developmentBox, tr("Enable Development"), "_EnableDevelopment", rowY(0), kBoxWidth);
    spinRow(m_developmentBox, tr("Player Peak Age"), "PlayerPeakAge", false, kPeakAgeRange, rowY(1));
    spinRow(m_developmentBox, tr("Physical Peak Age"), "PhysicalPeakAge", true, kPeakAgeRange, rowY(2));
    below += boxHeight(3) + 10;

    m_autosaveBox = new BackgroundLabel(this, tr("AUTO-SAVE OPTIONS"));
    m_autosaveBox->setGeometry(right, below, kBoxWidth, boxHeight(1));
    below += boxHeight(1) + 10;
    // Here too the index is what is stored, from 0 for daily to 4 for disabled.
    comboRow(m_autosaveBox, tr("Auto-Save Frequency"), "AutosaveFreq",
             {tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Yearly"), tr("Disabled")}, rowY(0));

    m_optionsBox = new BackgroundLabel(this, tr("OTHER OPTIONS"));
    m_optionsBox->setGeometry(right, below, kBoxWidth, boxHeight(4));
    int checkY = rowY(0);
    for (const CheckRow& row : kOptionRows) {
        checkRow(m_optionsBox, tr(row.text), row.name, checkY, kBoxWidth);
        checkY += kPitch;
    }
    child<QCheckBox>(m_optionsBox, "_BlindMode")
        ->setToolTip(tr("If this is activated, no precise attribute scores will be visible, and the user's ability to "
                        "evaluate players is limited to seeing only the vague skill indicators on the player profile, "
                        "the text descriptions he finds in the scouting reports, and whatever he can glean from "
                        "statistics. <br>"));
}

// Builds the beard weights, one row per style of the open game, and the three picture options. The
// number of rows is fixed at this point; a style added later gets no control until the screen is
// built again.
void SettingsScreen::buildFacePage()
{
    const int top = 45;
    const GameSettingsOwners owners = openGameSettingsOwners();
    // Without a beard list the count is 0, which leads to the notice row below and keeps the loop
    // from touching the null pointer.
    const int styles = owners.beards ? owners.beards->size() : 0;

    m_beardsBox = new BackgroundLabel(this, tr("BEARDS"));
    m_beardsBox->setGeometry(5, top, kBeardsBoxWidth, boxHeight(16));
    m_beardScroll = new QScrollArea(m_beardsBox);
    m_beardScroll->setObjectName(QStringLiteral("BeardScroll"));
    m_beardScroll->setGeometry(5, 35, m_beardsBox->width() - 10, m_beardsBox->height() - 40);
    m_beardScroll->setFrameShape(QFrame::NoFrame);
    // The list sits on the box's own background, not on the scroll area's light default.
    m_beardScroll->viewport()->setAutoFillBackground(false);
    m_beardScroll->setStyleSheet(
        QStringLiteral("QScrollArea, #BeardList, QScrollArea > QWidget { background: transparent; }"));
    // Created without a parent, because setWidget() below hands it to the scroll area, which then
    // owns it.
    m_beardList = new QWidget;
    m_beardList->setObjectName(QStringLiteral("BeardList"));
    m_beardList->setAutoFillBackground(false);
    // The 20 pixels leave room for the vertical scroll bar: 560 - 10 - 20 = 530.
    const int listWidth = m_beardScroll->width() - 20;
    auto* info = new BoxRowLabel(m_beardList);
    info->setObjectName(QStringLiteral("beard_info"));
    info->setWordWrap(true);
    info->setText(tr("Please enter a number from 0 to 100 for \"No beard %\". Zero means, everybody has a beard while "
                     "100 means that nobody has a beard. Default is 95 which means that .95 do not have a beard. The "
                     "other values for the beards do not need to match a certain total, they are only relative to "
                     "each other. If you enter zero for a beard it will not be used."));
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text takes the height it needs at the list's width (the style sheet's font decides it).
    info->ensurePolished();
    const int infoHeight = info->heightForWidth(listWidth) + 6;
    info->setGeometry(0, 0, listWidth, infoHeight);
    // Everything below moves with the height of the text. If infoHeight is 80, the \"No beard %\"
    // row is at 85 and the first style at 115.
    const int rowsTop = infoHeight + 5;
    QLabel* noBeard = rowLabel(m_beardList, false, tr("No beard %"), rowsTop, kLabelWidth - 5);
    noBeard->setObjectName(QStringLiteral("_no_beard_name"));
    auto* noBeardSpin = new SpinBox(m_beardList);
    noBeardSpin->setObjectName(QStringLiteral("_no_beard_val"));
    noBeardSpin->setRange(kNoBeardRange.minimum, kNoBeardRange.maximum);
    noBeardSpin->setGeometry(kLabelWidth + 5, rowsTop, kControlWidth, kRowHeight);
    int y = rowsTop + kPitch;
    for (int i = 0; i < styles; ++i, y += kPitch) {
        const BeardStyle* beard = owners.beards->at(i);
        // A null entry still gets a row with an empty label, so the rows keep matching the style
        // indices.
        rowLabel(m_beardList, i % 2 == 1, beard ? beard->shownName() : QString(), y, kLabelWidth - 5);
        auto* spin = new SpinBox(m_beardList);
        // The index in the name links the row to the same index in beardWeights, in showValues()
        // as well as in shownValues().
        spin->setObjectName(QStringLiteral("_beard_val_%1").arg(i));
        spin->setRange(kBeardWeightRange.minimum, kBeardWeightRange.maximum);
        spin->setGeometry(kLabelWidth + 5, y, kControlWidth, kRowHeight);
        // A disabled box still shows its weight, and shownValues() reads it back, so the weights
        // survive a SAVE made without a face system.
        spin->setEnabled(owners.facesAvailable);
    }
    if (styles == 0) {
        auto* none = rowLabel(m_beardList, true, tr("No beard styles: the beard weights are currently disabled."), y,
                              listWidth - 10);
        none->setObjectName(QStringLiteral("beard_none"));
        y += kPitch;
    }
    // The list has no layout, so its size must be set by hand from the last row; the scroll area
    // takes its scrolling range from it.
    m_beardList->resize(listWidth, y + 5);
    m_beardScroll->setWidget(m_beardList);

    m_faceOptionsBox = new BackgroundLabel(this, tr("OTHER OPTIONS"));
    m_faceOptionsBox->setGeometry(kBeardsBoxWidth + 15, top, kBoxWidth + 80, boxHeight(3));
    const int width = m_faceOptionsBox->width();
    // This box and the next get their text from showFaceOptions(), because it can carry a suffix
    // that depends on the state.
    QCheckBox* facegen = checkRow(m_faceOptionsBox, QString(), "_EnableFacegen", rowY(0), width);
    facegen->setToolTip(tr("Turning this option off will replace the FaceGen player portraits with static placeholder "
                           "images. This will speed up the loading of some screens, particularly on slower "
                           "computers. You cannot use FaceGen when it's not enabled in the main settings.<br>"));
    QCheckBox* fgDir = checkRow(m_faceOptionsBox, QString(), "_LoadFGDir", rowY(1), width);
    fgDir->setToolTip(tr("If true, RKV will search inside the \"global\" folder /fg_files when it looks for a player "
                         "picture. You cannot load PhotoFit files when FaceGen is disabled.<br>"));
    QCheckBox* photoDir = checkRow(m_faceOptionsBox, tr("Load Photos From Global Directory"), "_LoadPhotoDir",
                                   rowY(2), width);
    photoDir->setToolTip(tr("If true, RKV will search inside the \"global\" folder /photos when it looks for a player "
                            "picture.<br>"));
    // toggled also fires when code changes the box, not just on a click, hence the signal blocker
    // in showFaceOptions().
    connect(facegen, &QCheckBox::toggled, this, &SettingsScreen::changeFacegen);
}

// The face options' texts and states: without a face system in this run both are off and say so; with faces off
// for the game the photofit folder cannot be chosen.
void SettingsScreen::showFaceOptions(bool gameFaces, bool loadFgDir)
{
    const GameSettingsFaceOptions o = gameSettingsFaceOptions(openGameSettingsOwners().facesAvailable, gameFaces,
                                                              loadFgDir);
    auto* facegen = child<QCheckBox>(this, "_EnableFacegen");
    auto* fgDir = child<QCheckBox>(this, "_LoadFGDir");
    // setChecked() below would otherwise emit toggled and run changeFacegen() in the middle of
    // this method, while the folder box still has its old state. The blocker ends with the scope,
    // so later clicks are reported again.
    const QSignalBlocker quiet(facegen);
    facegen->setText(tr("Use FaceGen for person pictures") + o.facesSuffix);
    facegen->setChecked(o.facesChecked);
    facegen->setEnabled(o.facesEnabled);
    fgDir->setText(tr("Load FG Files From Global Directory") + o.fgDirSuffix);
    fgDir->setChecked(o.fgDirChecked);
    fgDir->setEnabled(o.fgDirEnabled);
}

// Passes the two boxes' present state through the same rules as loaded values. A folder box that
// is disabled counts as off, so a tick it shows in that state is not carried over when faces are
// switched back on.
void SettingsScreen::changeFacegen()
{
    auto* fgDir = child<QCheckBox>(this, "_LoadFGDir");
    showFaceOptions(child<QCheckBox>(this, "_EnableFacegen")->isChecked(), fgDir->isChecked() && fgDir->isEnabled());
}

// Copies a set of values into the controls of both pages; shownValues() is its counterpart, and a
// new setting needs a line in both unless it sits in one of the row tables.
void SettingsScreen::showValues(const GameSettingsValues& v)
{
    child<ComboBox>(this, "HofInductionType")->setCurrentIndex(v.hofInductionType);
    for (const SpinRow& row : kHofRows)
        child<SpinBox>(this, row.name)->setValue(v.*row.member);
    // The box keeps three decimals within 0 to 1: a loaded 0.9154 shows as 0.915, and that is what
    // shownValues() then returns.
    child<QDoubleSpinBox>(this, "HofMinSvPctGoalies")->setValue(v.hofMinSvPctGoalies);
    child<QCheckBox>(this, "_EnableInjury")->setChecked(v.enableInjuries);
    child<QDoubleSpinBox>(this, "injury_box")->setValue(v.injuryFrequency);
    child<QDoubleSpinBox>(this, "injury_box_training")->setValue(v.injuryFrequencyTraining);
    child<QCheckBox>(this, "_EnableDevelopment")->setChecked(v.enableDevelopment);
    child<SpinBox>(this, "PlayerPeakAge")->setValue(v.playerPeakAge);
    child<SpinBox>(this, "PhysicalPeakAge")->setValue(v.physicalPeakAge);
    child<ComboBox>(this, "AutosaveFreq")->setCurrentIndex(v.autosaveFrequency);
    for (const CheckRow& row : kOptionRows)
        child<QCheckBox>(this, row.name)->setChecked(v.*row.member);
    // Without a manager the option cannot be changed, but its tick is still shown and read back as
    // loaded.
    child<QCheckBox>(this, "_Fired")->setEnabled(v.hasManager);
    child<SpinBox>(this, "_no_beard_val")->setValue(v.noBeardPercent);
    // A weight without a matching control is passed over here and in shownValues(), where it keeps
    // its loaded value.
    for (int i = 0; i < v.beardWeights.size(); ++i)
        if (auto* spin = findChild<SpinBox*>(QStringLiteral("_beard_val_%1").arg(i)))
            spin->setValue(v.beardWeights.at(i));
    // The two face options go through showFaceOptions() instead of plain setChecked() calls, since
    // their texts and enabled states depend on each other.
    showFaceOptions(v.useFacegen, v.loadFgDir);
    child<QCheckBox>(this, "_LoadPhotoDir")->setChecked(v.loadPhotoDir);
}

GameSettingsValues SettingsScreen::shownValues() const
{
    // Starting from the loaded values keeps what has no control, such as hasManager, and what is
    // skipped further down.
    GameSettingsValues v = m_loaded;
    v.hofInductionType = child<ComboBox>(this, "HofInductionType")->currentIndex();
    for (const SpinRow& row : kHofRows)
        v.*row.member = child<SpinBox>(this, row.name)->value();
    v.hofMinSvPctGoalies = child<QDoubleSpinBox>(this, "HofMinSvPctGoalies")->value();
    v.enableInjuries = child<QCheckBox>(this, "_EnableInjury")->isChecked();
    v.injuryFrequency = child<QDoubleSpinBox>(this, "injury_box")->value();
    v.injuryFrequencyTraining = child<QDoubleSpinBox>(this, "injury_box_training")->value();
    v.enableDevelopment = child<QCheckBox>(this, "_EnableDevelopment")->isChecked();
    v.playerPeakAge = child<SpinBox>(this, "PlayerPeakAge")->value();
    v.physicalPeakAge = child<SpinBox>(this, "PhysicalPeakAge")->value();
    v.autosaveFrequency = child<ComboBox>(this, "AutosaveFreq")->currentIndex();
    for (const CheckRow& row : kOptionRows)
        v.*row.member = child<QCheckBox>(this, row.name)->isChecked();
    v.noBeardPercent = child<SpinBox>(this, "_no_beard_val")->value();
    for (int i = 0; i < v.beardWeights.size(); ++i)
        if (auto* spin = findChild<SpinBox*>(QStringLiteral("_beard_val_%1").arg(i)))
            v.beardWeights[i] = spin->value();
    // Without a face system the two boxes show off whatever the game holds; the game keeps its values.
    if (child<QCheckBox>(this, "_EnableFacegen")->isEnabled()) {
        // Both options are taken only while the face box is enabled. Example: the game holds
        // useFacegen true and no face system runs; the box shows off, yet the result still says
        // true, so a SAVE does not switch faces off for the game.
        v.useFacegen = child<QCheckBox>(this, "_EnableFacegen")->isChecked();
        v.loadFgDir = child<QCheckBox>(this, "_LoadFGDir")->isChecked();
    }
    v.loadPhotoDir = child<QCheckBox>(this, "_LoadPhotoDir")->isChecked();
    return v;
}

// Collects the values, lets saveGameSettingsValues() check and store them, and reports the outcome
// beside the button. An empty string means success; otherwise the string is the message to show.
// The owners are fetched at this moment, so the values go to the game that is open now.
void SettingsScreen::saveSettings()
{
    const GameSettingsValues values = shownValues();
    const QString problem = saveGameSettingsValues(values, openGameSettingsOwners());
    if (problem.isEmpty()) {
        // Only stored values become the new base. After a refusal the old base stays, and the
        // controls keep the user's entries for correction.
        m_loaded = values;
        m_message->setProperty("warning", false);
        m_message->setText(tr("The settings are saved with the game."));
    } else {
        m_message->setProperty("warning", true);
        m_message->setText(problem);
    }
    // A style sheet rule that depends on a dynamic property is not evaluated again when the
    // property changes. Removing and reapplying the style makes the new \"warning\" value take
    // effect, so this must follow setProperty().
    m_message->style()->unpolish(m_message);
    m_message->style()->polish(m_message);
    m_message->show();
}
