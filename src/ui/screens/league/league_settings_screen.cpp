// LeagueSettingsScreen: the two boxes, their refill from the core's levels and targets, and SAVE.
#include "ui/screens/league/league_settings_screen.h"

#include "app/navigation/dialog_request.h"

#include "app/league/league_settings.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "foundation/trace_log.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"

#include <QtCore/QVariant>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

namespace {

// Makes one cell of a striped box, where k is the row counted from 0. The box becomes the label's
// parent and deletes it. Rows are 20 pixels high below a 35 pixel heading, so row 2 starts at 35 +
// 40 = 75.
QLabel* rowLabel(QWidget* box, int k, int x, int width)
{
    // The cast gives both branches of the conditional a common type; two unrelated label pointers
    // would not compile.
    QLabel* label = k % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
    label->setGeometry(x, 35 + 20 * k, width, 20);
    return label;
}

// Object names of the three fields, in the order goals, assists, penalties. buildUi, updateScreen
// and saveSlot pair them by index with their own arrays, so a change of order has to be made in
// all of them.
const char* const kEngineObjects[] = {"value_one", "value_two", "value_three"};

}  // namespace

LeagueSettingsScreen::LeagueSettingsScreen(QWidget* parent) : LeagueSheetScreen(parent, ScreenId::LeagueSettings)
{
    buildUi();
}

LeagueSettingsScreen::LeagueSettingsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueSheetScreen(entry, parent, ScreenId::LeagueSettings)
{
    buildUi();
}

LeagueSettingsScreen::~LeagueSettingsScreen() = default;

void LeagueSettingsScreen::placeBoxes()
{
    const int W = width();
    const int H = height();
    const int half = W / 2;
    // The left box takes half the width and the right one the rest, with gaps of 5. At a width of
    // 1000 the left box covers 5 to 505 and the right one 510 to 995.
    m_boxAbilities->setGeometry(5, 5, half, H - 10);
    m_boxEngine->setGeometry(half + 10, 5, W - half - 15, H - 10);
}

void LeagueSettingsScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_boxAbilities = new BackgroundLabel(this, QStringLiteral("LEAGUE ABILITIES"));
    m_boxEngine = new BackgroundLabel(this, QStringLiteral("GAME ENGINE SETTINGS"));
    placeBoxes();
    const int captionWidth = int(m_boxAbilities->width() * 0.4);
    const int valueWidth = int(m_boxAbilities->width() * 0.6);
    const QList<LeagueSettingsLevelRow>& rows = leagueSettingsLevelRows();
    for (int k = 0; k < rows.size(); ++k) {
        QLabel* caption = rowLabel(m_boxAbilities, k, 0, captionWidth);
        QLabel* value = rowLabel(m_boxAbilities, k, captionWidth, valueWidth);
        // A negative group marks an empty row. Its two labels are made before this test so that
        // the stripes run on, but they get no text and no object name, and updateScreen skips the
        // row as well.
        if (rows.at(k).group < 0)
            continue;
        caption->setText(tr(rows.at(k).caption));
        // updateScreen finds the value label again by this name; no pointer to it is kept.
        value->setObjectName(QLatin1String(rows.at(k).object));
    }
    const int engineCaption = int(m_boxEngine->width() * 0.4);
    const int engineValue = int(m_boxEngine->width() * 0.6);
    const char* const captions[] = {QT_TR_NOOP("Goals/Game"), QT_TR_NOOP("Assists/Goal"),
                                    QT_TR_NOOP("Penalties/Game")};
    // These figures stay visible when the league has no targets, since updateScreen then returns
    // before it sets the fields.
    const double initial[] = {0.0, 1.72, 6.27};
    for (int k = 0; k < 3; ++k) {
        rowLabel(m_boxEngine, k, 0, engineCaption)->setText(tr(captions[k]));
        auto* spin = new QDoubleSpinBox(m_boxEngine);
        spin->setObjectName(QLatin1String(kEngineObjects[k]));
        spin->setRange(0.0, 100.0);
        spin->setSingleStep(0.01);
        spin->setDecimals(2);
        spin->setValue(initial[k]);
        spin->setGeometry(engineCaption, 35 + 20 * k, engineValue, 20);
    }
    // The targets are stored only on request: the button under the three fields.
    m_saveButton = new QPushButton(tr("SAVE"), m_boxEngine);
    m_saveButton->setObjectName(QStringLiteral("action_button"));
    m_saveButton->setGeometry(m_boxEngine->width() - 110, 35 + 20 * 3 + 10, 100, 25);
    connect(m_saveButton, &QPushButton::clicked, this, &LeagueSettingsScreen::saveSlot);
    // The refresh comes last because it uses the save button without a null test and looks up the
    // labels and fields by the names given above.
    updateScreen();
}

void LeagueSettingsScreen::updateScreen()
{
    // The league id is read anew on each refresh, and saveSlot writes to the id kept here.
    m_league = subjectLeague();
    const CLeague* league = CLeague::get(m_league);
    // A missing league is only traced. The refresh goes on, so that the levels turn to dashes
    // instead of keeping the figures of the league shown before.
    if (!league)
        writeTraceLine(QStringLiteral("League Settings Screen - League -> NULL "), QString());
    for (const LeagueSettingsLevelRow& row : leagueSettingsLevelRows()) {
        if (row.group < 0)
            continue;
        if (auto* label = findChild<QLabel*>(QLatin1String(row.object)))
            label->setText(league ? QString::number(leagueSettingsLevel(*league, row.group, row.column))
                                  : QStringLiteral("-"));
    }
    LeagueEngineTargets targets;
    const bool found = leagueEngineTargets(m_league, targets);
    // SAVE works only while targets were found. Without them the method ends here and the fields
    // keep their numbers.
    m_saveButton->setEnabled(found);
    if (!found)
        return;
    const double values[] = {targets.goalsPerGame, targets.assistsPerGoal, targets.penaltiesPerGame};
    for (int k = 0; k < 3; ++k)
        if (auto* spin = findChild<QDoubleSpinBox*>(QLatin1String(kEngineObjects[k])))
            spin->setValue(values[k]);
}

void LeagueSettingsScreen::ChangeLeagueSlot(int iNumber)
{
    // The screen builds no league choice; a combo box of that name, when one is added, chooses the league.
    if (auto* combo = findChild<ComboBox*>(QStringLiteral("LeagueCombo"))) {
        // An index without an entry gives an invalid QVariant, and the selection then stays. The
        // league is selected before updateScreen, which asks for the subject league again.
        const QVariant data = combo->itemData(iNumber);
        if (data.isValid())
            selectLeague(uint16_t(data.toInt()));
    }
    updateScreen();
}

void LeagueSettingsScreen::saveSlot()
{
    if (!CLeague::get(m_league))
        writeTraceLine(QStringLiteral("League Settings Screen - League -> NULL "), QString());
    LeagueEngineTargets targets;
    // Pointers to the three members let the loop write each field's value into its target; a field
    // that isn't found leaves the member's default.
    double* values[] = {&targets.goalsPerGame, &targets.assistsPerGoal, &targets.penaltiesPerGame};
    for (int k = 0; k < 3; ++k)
        if (auto* spin = findChild<QDoubleSpinBox*>(QLatin1String(kEngineObjects[k])))
            *values[k] = spin->value();
    // A value the match engine could not play is refused with its reason; what was typed stays in the fields.
    const CommandResult saved = saveLeagueEngineTargets(m_league, targets);
    // Success shows no message. On a refusal no refresh follows, because updateScreen would put
    // the stored targets over what was typed.
    if (!saved)
        showMessageDialog(tr("Error!"), saved.reason, tr("OK"));
}
