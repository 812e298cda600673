// SimToDateDialog: the three date boxes over the date choice, and storing the chosen target.
#include "ui/dialogs/sim_to_date_dialog.h"

#include "ui/drop_shadow.h"
#include "ui/widgets/combo_boxes.h"
#include "world/world_state.h"

#include <algorithm>

#include <QtCore/QLocale>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

namespace {

// Without a world the date is invalid, so callers must be ready for a null QDate.
QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Builds one of the three boxes. The given list height is only an upper limit, kept as a property
// on the box so that fitDateList() can read it again after each refill.
ComboBoxYellow* dateBox(QWidget* panel, const QRect& geometry, int listHeight)
{
    auto* box = new ComboBoxYellow(panel);
    box->setGeometry(geometry);
    // A plain list under the box; the style is the box's own.
    auto* plain = new QCommonStyle;
    // setStyle() does not take ownership of a style; with the box as its parent the style is
    // deleted along with it.
    plain->setParent(box);
    box->setStyle(plain);
    box->view()->setMinimumHeight(listHeight);
    box->setProperty("listHeight", listHeight);
    return box;
}

// The list as tall as its entries, up to the box's list height: a month list of a few months is no taller than
// they are.
void fitDateList(ComboBoxYellow* box)
{
    const int most = box->property("listHeight").toInt();
    // An empty box is still given one row of height.
    const int rows = std::max(1, box->count());
    // sizeHintForRow() gives -1 when there is no row, and the font's height then takes its place.
    const int row = std::max(box->view()->sizeHintForRow(0), box->fontMetrics().height());
    const int frame = 2 * box->view()->frameWidth();
    box->setMaxVisibleItems(rows);
    // With rows of 16 and a frame of 1, three months need 3 * 16 + 2 = 50, below their limit of
    // 200, while 31 days need 498 and are held at 470.
    box->view()->setMinimumHeight(std::min(most, rows * row + frame));
}

}  // namespace

// The choice is made from the world's date before the boxes exist, and the boxes are then filled
// from it. The world may move on while the dialog is open, which okReactionSlot() checks for.
SimToDateDialog::SimToDateDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                 QString cancel_button, QString help_button, int verticalOffset)
    : BaseDialog(parent, 500, 200, title, displayText, ok_button, cancel_button, help_button, verticalOffset),
      m_choice(worldToday())
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* caption = new QLabel(displayText, m_panel);
    caption->setObjectName(QStringLiteral("dialog_msg"));
    caption->setGeometry(25, 75, 160, 23);
    m_pDayBox = dateBox(m_panel, QRect(185, 75, 65, 23), 470);
    m_pMonthBox = dateBox(m_panel, QRect(255, 75, 125, 23), 200);
    m_pYearBox = dateBox(m_panel, QRect(385, 75, 80, 23), 500);
    m_refusal = new QLabel(m_panel);
    m_refusal->setObjectName(QStringLiteral("dialog_refusal"));
    m_refusal->setGeometry(25, 103, 450, 40);
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    // activated comes from the user's picks only. Clearing and refilling the boxes in code does
    // not raise it, so updateDateCombos() cannot set off the Edit slots.
    connect(m_pDayBox, qOverload<int>(&ComboBoxYellow::activated), this, &SimToDateDialog::EditDay);
    connect(m_pMonthBox, qOverload<int>(&ComboBoxYellow::activated), this, &SimToDateDialog::EditMonth);
    connect(m_pYearBox, qOverload<int>(&ComboBoxYellow::activated), this, &SimToDateDialog::EditYear);
    // The years are filled here and, after a refused OK, in okReactionSlot(). updateDateCombos()
    // only selects among them.
    for (int year : m_choice.years())
        m_pYearBox->addItem(QString::number(year));
    m_pYearBox->setCurrentIndex(0);
    updateDateCombos();
}

bool SimToDateDialog::setTargetDate(const QDate& date)
{
    if (!m_choice.setTarget(date))
        return false;
    updateDateCombos();
    return true;
}

// Redraws the boxes from m_choice, which alone holds the date. Months and days are refilled each
// time, because a new year or month can change which of them may be chosen.
void SimToDateDialog::updateDateCombos()
{
    const QDate target = m_choice.target();
    m_pMonthBox->clear();
    for (int month : m_choice.months())
        m_pMonthBox->addItem(QLocale::system().monthName(month, QLocale::LongFormat), month);
    // The number travels as item data because a list need not start at 1: if October comes first,
    // index 0 stands for month 10.
    m_pMonthBox->setCurrentIndex(m_pMonthBox->findData(target.month()));
    m_pDayBox->clear();
    for (int day : m_choice.days())
        m_pDayBox->addItem(QString::number(day), day);
    m_pDayBox->setCurrentIndex(m_pDayBox->findData(target.day()));
    m_pYearBox->setCurrentIndex(m_pYearBox->findText(QString::number(target.year())));
    for (ComboBoxYellow* box : {m_pDayBox, m_pMonthBox, m_pYearBox})
        fitDateList(box);
}

// The value is read before the refill, as the index is only good for the present list. The boxes
// then show whatever date the choice settled on, which may differ in more than the day.
void SimToDateDialog::EditDay(int index)
{
    m_choice.chooseDay(m_pDayBox->itemData(index).toInt());
    updateDateCombos();
}

void SimToDateDialog::EditMonth(int index)
{
    m_choice.chooseMonth(m_pMonthBox->itemData(index).toInt());
    updateDateCombos();
}

void SimToDateDialog::EditYear(int index)
{
    m_choice.chooseYear(m_pYearBox->itemText(index).toInt());
    updateDateCombos();
}

void SimToDateDialog::okReactionSlot()
{
    if (!g_WorldState)
        return;
    // The choice was made against the day the dialog opened; a target the world has reached since is no target.
    const SimDateChoice now(worldToday());
    // If the dialog opened on 1 March with 2 March as its target and the world has since reached 2
    // March, the new choice no longer accepts it.
    if (!now.accepts(m_choice.target())) {
        m_choice = now;
        // The new choice may offer other years, and updateDateCombos() would leave the old ones
        // standing.
        m_pYearBox->clear();
        for (int year : m_choice.years())
            m_pYearBox->addItem(QString::number(year));
        updateDateCombos();
        m_refusal->setText(tr("The game has reached the chosen day meanwhile: please choose a date from tomorrow on."));
        m_refusal->show();
        return;
    }
    // Stored before the signal, so that the date is in place when the opener reacts to it.
    g_WorldState->sim_date = m_choice.target();
    emit closeSimDialog(-1);
}
