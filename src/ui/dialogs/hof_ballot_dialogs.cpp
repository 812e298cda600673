// The Hall of Fame ballot dialogs: two columns of choices over the core's lists; OK and CANCEL through its rules.
#include "ui/dialogs/hof_ballot_dialogs.h"

#include "app/dialogs/hof_ballot.h"
#include "app/navigation/dialog_request.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QRadioButton>

namespace {

// Entry i's place: columns of rows 21 pixels apart from y 120; the second column at x 295 from entry `split` on.
QRect choiceRect(int i, int split)
{
    const bool second = i >= split;
    const int row = second ? i - split : i;
    return QRect(second ? 295 : 45, 120 + 21 * row, 175, 20);
}

QLabel* heading(QLabel* panel, const QString& text)
{
    auto* label = new HeaderLabelDialog(panel);
    label->setObjectName(QStringLiteral("hint_box"));
    // Wide enough for the nomination's whole sentence in the skin's dialog font.
    label->setGeometry(45, 75, 560, 25);
    label->setText(text);
    return label;
}

}  // namespace

VoteForHofDialog::VoteForHofDialog(QWidget* parent, int messageId)
    : BaseDialog(parent, 650, 400, tr("HOF Voting"), QString(), tr("OK"), tr("CANCEL"), QString(), 0),
      m_messageId(messageId), m_allowed(hofVotesAllowed())
{
    m_panel->setGraphicsEffect(makeDropShadow());
    heading(m_panel, hofVoteHeading(m_allowed));
    auto* group = new QButtonGroup(this);
    group->setExclusive(false);
    const QList<HofBallotEntry> entries = hofVoteEntries();
    for (int i = 0; i < entries.size(); ++i) {
        auto* box = new CheckBoxYellow(m_panel);
        box->setObjectName(QStringLiteral("_option%1").arg(i));
        box->setText(entries.at(i).name);
        box->setGeometry(choiceRect(i, 10));
        group->addButton(box, i);
        connect(box, &CheckBoxYellow::stateChanged, this, &VoteForHofDialog::updateOkButton);
        m_boxes.append(box);
        m_ids.append(entries.at(i).playerId);
    }
    updateOkButton();  // no vote left: no box can be checked at all
}

void VoteForHofDialog::updateOkButton()
{
    int checked = 0;
    for (const QAbstractButton* box : qAsConst(m_boxes))
        checked += box->isChecked();
    for (QAbstractButton* box : qAsConst(m_boxes))
        box->setEnabled(hofVoteBoxEnabled(box->isChecked(), checked, m_allowed));
}

void VoteForHofDialog::okReactionSlot()
{
    QList<int32_t> chosen;
    for (int i = 0; i < m_boxes.size(); ++i)
        if (m_boxes.at(i)->isChecked())
            chosen.append(m_ids.at(i));
    const bool recorded = confirmHofVote(m_messageId, chosen);
    emit updateMainScreen();
    emit closeDialog();
    // Nothing in the dialog could change a refusal: it closes, and the manager hears why nothing was recorded.
    if (!recorded)
        showMessageDialog(tr("HOF Voting"), hofVoteRefusal(), tr("OK"));
}

void VoteForHofDialog::cancelReactionSlot()
{
    reopenHofLetter(m_messageId, true);
    emit closeDialog();
}

NominateForHofDialog::NominateForHofDialog(QWidget* parent, int messageId)
    : BaseDialog(parent, 650, 350, tr("Nominate Player"), QString(), tr("OK"), tr("CANCEL"), QString(), 0),
      m_messageId(messageId)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    heading(m_panel, tr("Please select the player you want to nominate for the Hall of Fame:"));
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const QList<HofBallotEntry> entries = hofNominationEntries();
    for (int i = 0; i < entries.size(); ++i) {
        auto* choice = new QRadioButton(entries.at(i).name, m_panel);
        choice->setObjectName(QStringLiteral("_option%1").arg(i));
        choice->setGeometry(choiceRect(i, 5));
        group->addButton(choice, i);
        m_choices.append(choice);
        m_ids.append(entries.at(i).playerId);
    }
    if (!m_choices.isEmpty())
        m_choices.first()->setChecked(true);
}

void NominateForHofDialog::okReactionSlot()
{
    bool recorded = false;
    for (int i = 0; i < m_choices.size() && !recorded; ++i)
        if (m_choices.at(i)->isChecked())
            recorded = confirmHofNomination(m_messageId, m_ids.at(i));
    emit updateMainScreen();
    emit closeDialog();
    // A refusal (or no one left to nominate) cannot be mended here: the manager hears why nobody was nominated.
    if (!recorded)
        showMessageDialog(tr("Nominate Player"), hofNominationRefusal(), tr("OK"));
}

void NominateForHofDialog::cancelReactionSlot()
{
    reopenHofLetter(m_messageId, false);
    emit closeDialog();
}
