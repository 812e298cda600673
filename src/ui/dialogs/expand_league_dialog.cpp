// ExpandLeagueDialog: the rows filled from the core's plan, the take-over choice and the expansion on OK.
#include "ui/dialogs/expand_league_dialog.h"

#include "app/league/league_expansion.h"
#include "app/navigation/dialog_request.h"
#include "database/database.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/city.h"
#include "world/leagues/league.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QGraphicsDropShadowEffect>

namespace {

// The 95 is the least height of the opened list, which view() returns; the closed box keeps the
// height of rect.
ComboBoxYellow* rowCombo(QWidget* panel, const QRect& rect)
{
    auto* box = new ComboBoxYellow(panel);
    box->setGeometry(rect);
    box->view()->setMinimumHeight(95);
    return box;
}

}  // namespace

// Controls are placed by hand on a panel 1000 wide. Apart from the take-over boxes and the refusal
// label they are not kept as members: okReactionSlot finds them again by object name, so a name
// changed here has to change there too.
ExpandLeagueDialog::ExpandLeagueDialog(QWidget* parent, int league, QString title, QString displayText,
                                       QString ok_button, QString cancel_button, QString help_button)
    : BaseDialog(parent, 1000, 410, title, displayText, ok_button, cancel_button, help_button), m_league(league)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    const CLeague* record = CLeague::get(league);
    // If no league has this id the plan stays empty: headers and draft facts still appear, but no
    // club rows, and m_takeOver keeps its null pointers. That is why the other methods test those
    // pointers.
    const ExpansionPlan plan = record ? expansionPlan(*record) : ExpansionPlan();
    const int widths[] = {120, 120, 110, 55, 90, 100, 160, 130, 75};
    const char* const headers[] = {"Target", "Name", "Nickname", "Abbr.", "Fan Loyalty", "Market Size", "City",
                                   "Arena Name", "Take Over"};
    int x = 25;
    for (int i = 0; i < 9; ++i) {
        auto* header = new HeaderLabelDialog(m_panel);
        header->setText(tr(headers[i]));
        header->setGeometry(x, 85, widths[i], 20);
        x += widths[i];
    }
    QStringList cities;
    for (const City* city : qAsConst(g_CityList))
        if (city)
            cities << city->GetFullName();
    // Two is the hard limit: m_takeOver has two entries and there are two row heights, 120 and
    // 155. A shorter plan gives fewer rows.
    for (int r = 0; r < 2 && r < plan.rows.size(); ++r) {
        const ExpansionRow& row = plan.rows.at(r);
        const int y = r == 0 ? 120 : 155;
        x = 25;
        // Hands out the next field's rectangle and moves x past it with a gap of 1, so the fields
        // must be created in column order. In the first row next(120) returns x 25 and leaves 146
        // for the name field.
        auto next = [&x, y](int width) {
            const QRect rect(x, y, width, 20);
            x += width + 1;
            return rect;
        };
        auto* target = rowCombo(m_panel, next(120));
        target->setObjectName(QStringLiteral("target_%1").arg(r));
        for (const ExpansionTarget& t : plan.targets)
            target->addItem(t.text, t.slot);
        // findData gives -1 when the plan's target is not among the entries; the first entry is
        // then selected instead of a blank box.
        target->setCurrentIndex(std::max(0, target->findData(row.target)));
        auto line = [this, &next](const char* object, int r, int width, const QString& text) {
            auto* edit = new LineEditYellow(m_panel);
            edit->setObjectName(QString::fromLatin1(object).arg(r));
            edit->setGeometry(next(width));
            edit->setText(text);
            return edit;
        };
        line("team_name_%1", r, 120, row.name);
        line("team_nickname_%1", r, 110, row.nickname);
        line("team_abb_%1", r, 55, row.abbreviation);
        auto* fans = rowCombo(m_panel, next(90));
        fans->setObjectName(QStringLiteral("fan_loyalty_%1").arg(r));
        // Entries go in by ascending value, so the list index is the loyalty value itself. The
        // market sizes below work the same way, and OK reads both back as plain indexes.
        for (int i = 0; i <= 4; ++i)
            fans->addItem(fanLoyaltyText(i));
        fans->setCurrentIndex(row.fanLoyalty);
        auto* market = rowCombo(m_panel, next(100));
        market->setObjectName(QStringLiteral("market_size_%1").arg(r));
        for (int i = 0; i <= 5; ++i)
            market->addItem(marketSizeText(i));
        market->setCurrentIndex(row.marketSize);
        auto* city = line("city_%1", r, 160, row.city);
        // The completer belongs to its edit field and goes with it. It only suggests: a city that
        // is not in the list can still be typed.
        auto* completer = new QCompleter(cities, city);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        city->setCompleter(completer);
        line("arena_name_%1", r, 130, row.arenaName);
        m_takeOver[r] = new CheckBoxYellow(m_panel);
        m_takeOver[r]->setObjectName(QStringLiteral("noSpacing"));
        // After eight fields x stands at 918, so the box lands at 945, under the "Take Over"
        // header that spans 910 to 985.
        m_takeOver[r]->setGeometry(x + 27, y, 20, 20);
        connect(m_takeOver[r], &QCheckBox::stateChanged, this,
                r == 0 ? &ExpandLeagueDialog::SelectTeamOne : &ExpandLeagueDialog::SelectTeamTwo);
    }
    auto* draftTitle = new HeaderLabelDialog(m_panel);
    draftTitle->setText(plan.draftTitle);
    draftTitle->setGeometry(25, 200, 950, 22);
    const char* const facts[][2] = {{"Number of protected Players:", "11"},
                                    {"Draft Rounds:", "35"},
                                    {"Draft Mode:", "Serpentine"}};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new BoxRowLabel(m_panel);
        caption->setText(tr(facts[i][0]));
        caption->setGeometry(25, 235 + 20 * i, 185, 20);
        auto* value = new BoxRowLabel(m_panel);
        value->setText(tr(facts[i][1]));
        value->setGeometry(210, 235 + 20 * i, 765, 20);
    }
    // This note concerns the league as a whole and is made once, here, if there is a reason to
    // show. The label below it concerns the typed rows and is filled on OK.
    if (record) {
        const QString refusal = expansionRefusal(*record);
        if (!refusal.isEmpty()) {
            auto* note = new BoxRowLabel(m_panel);
            note->setObjectName(QStringLiteral("_ExpansionRefusal"));
            note->setText(refusal);
            note->setGeometry(25, 305, 950, 20);
        }
    }
    m_rowsRefusal = new BoxRowLabel(m_panel);
    m_rowsRefusal->setObjectName(QStringLiteral("_ExpansionRowsRefusal"));
    m_rowsRefusal->setGeometry(25, 330, 950, 20);
    m_rowsRefusal->hide();
}

void ExpandLeagueDialog::SelectNumberOfTeams(int iNumber)
{
    // Turns a choice index into a club count, for example 3 into 6. An index outside 0 to 4 leaves
    // the previous count, which starts at 2. okReactionSlot reads at most two rows whatever the
    // count.
    const int counts[] = {1, 2, 4, 6, 8};
    if (iNumber >= 0 && iNumber < 5)
        m_newClubs = uint16_t(counts[iNumber]);
}

// Makes the two boxes act like radio buttons: row 0 ends ticked and row 1 unticked. Clicking a
// ticked box ticks it again, so after the first click one of them stays chosen.
void ExpandLeagueDialog::SelectTeamOne()
{
    for (int r = 0; r < 2; ++r)
        if (m_takeOver[r]) {
            // Without the block, setChecked would fire stateChanged and call these slots again,
            // and unticking the other box would hand the choice back to it. The earlier blocking
            // state is restored, not simply cleared.
            const bool blocked = m_takeOver[r]->blockSignals(true);
            m_takeOver[r]->setChecked(r == 0);
            m_takeOver[r]->blockSignals(blocked);
        }
}

void ExpandLeagueDialog::SelectTeamTwo()
{
    for (int r = 0; r < 2; ++r)
        if (m_takeOver[r]) {
            const bool blocked = m_takeOver[r]->blockSignals(true);
            m_takeOver[r]->setChecked(r == 1);
            m_takeOver[r]->blockSignals(blocked);
        }
}

// Reads the rows back from the controls, has them checked, and only then expands the league. A
// missing league just closes the dialog.
void ExpandLeagueDialog::okReactionSlot()
{
    CLeague* league = CLeague::get(m_league);
    if (!league) {
        emit closeDialog();
        return;
    }
    QList<ExpansionRow> rows;
    for (int r = 0; r < 2 && r < m_newClubs; ++r) {
        ExpansionRow row;
        // The name patterns must match those given in the constructor; a field that is not found
        // reads as an empty text.
        auto text = [this, r](const char* object) {
            auto* edit = m_panel->findChild<LineEditYellow*>(QString::fromLatin1(object).arg(r));
            return edit ? edit->text() : QString();
        };
        if (auto* target = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("target_%1").arg(r)))
            row.target = target->currentData().isValid() ? target->currentData().toInt() : -1;
        row.name = text("team_name_%1");
        row.nickname = text("team_nickname_%1");
        row.abbreviation = text("team_abb_%1");
        row.city = text("city_%1");
        row.arenaName = text("arena_name_%1");
        if (auto* fans = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("fan_loyalty_%1").arg(r)))
            row.fanLoyalty = fans->currentIndex();
        if (auto* market = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("market_size_%1").arg(r)))
            row.marketSize = market->currentIndex();
        row.takeOver = m_takeOver[r] && m_takeOver[r]->isChecked();
        rows << row;
    }
    // A row the rules refuse leaves the dialog open with everything typed, and says what to change.
    const QString refused = expansionRowsRefusal(rows);
    if (!refused.isEmpty()) {
        m_rowsRefusal->setText(refused);
        m_rowsRefusal->show();
        return;
    }
    bool opened = false;
    // The callback runs during the call and drives the progress bar: step 1 opens it before the
    // first update, step 2 closes it after its own. processEvents lets the bar repaint while this
    // function is still busy.
    const ExpansionResult result = expandLeague(*league, rows, expansionFilePath(), [this, &opened](int step,
                                                                                               const QString& text) {
        if (step == 1) {
            emit OpenProgressBar(10);
            opened = true;
        }
        emit UpdateProgressBar(step, text);
        QCoreApplication::processEvents();
        if (step == 2) {
            emit CloseProgressBar();
            opened = false;
        }
    });
    // Still true if the expansion stopped after step 1 without reaching step 2; the bar would
    // otherwise stay open.
    if (opened)
        emit CloseProgressBar();
    emit ReloadUpperArea();
    emit updateLeagueEditScreen();
    emit closeDialog();
    if (!result.messages.isEmpty())
        showMessageDialog(result.done ? tr("League Expansion") : tr("Attention"),
                          result.messages.join(QLatin1Char('\n')), tr("OK"));
}
