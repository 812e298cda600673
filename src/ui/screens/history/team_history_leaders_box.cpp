// TeamHistoryLeadersBox: a titled box of linked names with their values, or of one large note.
#include "ui/screens/history/team_history_screens.h"

#include "app/history/team_history.h"
#include "ui/widgets/styled_labels.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace {

// The room of a box's picture.
constexpr int kPictureWidth = 163;
constexpr int kPictureHeight = 75;

}  // namespace

// The number of rows is fixed here, and setRow() ignores indexes beyond it. Rows, note and picture
// are children of m_box and get their places later from placeContents(), when the box is resized
// or its picture changes.
TeamHistoryLeadersBox::TeamHistoryLeadersBox(QWidget* parent, int rows) : QWidget(parent)
{
    m_box = new BackgroundLabel(this, QString());
    m_box->setObjectName(QStringLiteral("history_leaders_box"));
    for (int r = 0; r < rows; ++r) {
        auto* name = new QLabel(QStringLiteral("-"), m_box);
        name->setObjectName(r % 2 ? QStringLiteral("BoxRowLabel") : QStringLiteral("BoxAlternateRowLabel"));
        name->setTextFormat(Qt::RichText);
        name->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The signal is passed straight on as the box's own openLabelLink, so whoever owns the box
        // decides what a click opens.
        connect(name, &QLabel::linkActivated, this, &TeamHistoryLeadersBox::openLabelLink);
        auto* value = new QLabel(QStringLiteral("-"), m_box);
        // Name and value share one object name, so a style sheet rule for the row covers both
        // halves.
        value->setObjectName(name->objectName());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_names.append(name);
        m_values.append(value);
    }
    m_note = new QLabel(m_box);
    m_note->setObjectName(QStringLiteral("NumChamp"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->hide();
    m_picture = new QLabel(m_box);
    m_picture->setObjectName(QStringLiteral("ChampIconHistory"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->hide();
}

void TeamHistoryLeadersBox::setPicture(const QPixmap& picture)
{
    m_picture->setPixmap(picture.isNull() ? QPixmap()
                                          : picture.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
    m_picture->setVisible(!picture.isNull());
    // The note's place depends on whether the picture is shown, so this must follow setVisible().
    placeContents();
}

void TeamHistoryLeadersBox::setTitle(const QString& title)
{
    m_box->SetTitle(title);
}

void TeamHistoryLeadersBox::setRow(int row, const QString& name, const QString& value)
{
    if (row < 0 || row >= m_names.size())
        return;
    m_names[row]->setText(name);
    m_values[row]->setText(value);
    // A row with nothing to say stays out of sight rather than showing an empty bar.
    m_names[row]->setVisible(!name.trimmed().isEmpty());
    m_values[row]->setVisible(!value.trimmed().isEmpty());
}

void TeamHistoryLeadersBox::setNote(const QString& text)
{
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

void TeamHistoryLeadersBox::showLeaders(const TeamHistoryLeaderBox& leaders)
{
    setTitle(leaders.title);
    // value(r) returns an empty row when there are fewer than three leaders, and setRow() then
    // hides that line. This also clears names left from an earlier call.
    for (int r = 0; r < 3; ++r)
        setRow(r, leaders.rows.value(r).name, leaders.rows.value(r).value);
}

void TeamHistoryLeadersBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContents();
}

void TeamHistoryLeadersBox::placeContents()
{
    m_box->setGeometry(0, 0, width(), height());
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->setGeometry(0, 5, width(), 20);
    // In a box 300 wide the name runs from 8 to 222 and the value from 222 to 292. Row 2 starts at
    // 32 + 44 = 76.
    const int valueWidth = 70;
    for (int r = 0; r < m_names.size(); ++r) {
        m_names[r]->setGeometry(8, 32 + 22 * r, width() - valueWidth - 16, 22);
        m_values[r]->setGeometry(width() - valueWidth - 8, 32 + 22 * r, valueWidth, 22);
    }
    // Beside a picture the note stands to its right, level with it.
    m_picture->setGeometry(5, 30, kPictureWidth, kPictureHeight);
    // isVisibleTo() tells whether the picture would show once the box does. isVisible() would be
    // false while the box is not yet on screen, and the note would then be laid over the picture's
    // place.
    if (m_picture->isVisibleTo(this))
        m_note->setGeometry(kPictureWidth + 7, 35, std::max(30, width() - kPictureWidth - 15), kPictureHeight);
    else
        m_note->setGeometry(8, 30, width() - 16, std::max(30, height() - 36));
}
