// The jersey number dialogs: the labels, the number menus and the buttons over the core's number choices.
#include "ui/dialogs/jersey_number_dialogs.h"

#include "app/dialogs/dialog_geometry.h"
#include "app/navigation/app_globals.h"
#include "app/widgets/player_menu_plan.h"
#include "commands/jersey_numbers.h"
#include "commands/player_commands.h"
#include "database/database.h"
#include "ui/drop_shadow.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

#include <QtGui/QShowEvent>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// Two dialogs work through a club's jersey number business one player at a time, each from a list
// read once at opening whose front entry is the one on display. In the first, choosing a number
// writes it at once, the first OK shows the reaction and the second moves on to the next player;
// m_reactionShown tells the two presses apart, and m_view holds the choices for the current
// player. The second dialog sends Yes or No for the front request and then steps on, closing when
// none is left.
constexpr int kAssignWidth = 650;

// Null when there is no current manager or his club is not found; both dialogs then keep an empty
// list and only show that nothing is waiting.
CTeam* managersClub()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->teamId) : nullptr;
}

QLabel* hintBox(QLabel* panel, const QRect& rect)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("hint_box"));
    label->setGeometry(rect);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QAction* numberAction(QMenu* menu, uint16_t number, bool desired)
{
    QAction* action = menu->addAction(jerseyNumberLabel(number, desired));
    // The slots read the number from the data, so the label's wording can change without affecting
    // them.
    action->setData(int(number));
    return action;
}

// The numbers ten to a submenu: the whole list would run off the window. A choice in a group reaches the triggered
// signal of the menu the group hangs from.
template <class Numbers>
void addNumberGroups(QMenu* menu, const Numbers& numbers)
{
    QVector<int> free;
    for (const auto number : numbers)
        free.append(int(number));
    for (const JerseyNumberGroup& group : jerseyNumberGroups(free)) {
        QMenu* groupMenu = menu->addMenu(group.label);
        for (int number : group.numbers)
            numberAction(groupMenu, uint16_t(number), false);
    }
}

// Empties a menu of number groups, the groups' menus with it.
void clearNumberGroups(QMenu* menu)
{
    menu->clear();
    // QMenu::clear removes the entries, but the group menus are children of this menu and would
    // pile up with each refill. Only direct children are deleted here, since each takes its own
    // children with it.
    qDeleteAll(menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
}

}  // namespace

AssignNumbersDialog::AssignNumbersDialog(QWidget* parent, int messageId)
    : BaseDialog(parent, kAssignWidth, 700, tr("Assign Numbers"), QString(), tr("OK"), tr("CANCEL"), QString(), 0),
      m_messageId(messageId)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    // Tall enough for the question with both warnings (a holder and an honoured number) in the dialogs' font.
    m_hint = hintBox(m_panel, QRect(45, 65, 560, 285));
    m_numberButton = new QPushButton(tr("Choose Number"), m_panel);
    m_numberButton->setObjectName(QStringLiteral("LeagueComboYellow"));
    m_numberButton->setGeometry(45, 355, 200, 25);
    m_numberMenu = new QMenu(m_numberButton);
    m_numberMenu->setFixedWidth(200);
    m_otherMenu = new QMenu(tr("Other"), m_numberMenu);
    m_numberButton->setMenu(m_numberMenu);
    m_reaction = hintBox(m_panel, QRect(45, 385, 560, 230));
    m_holderButton = new QPushButton(tr("Choose Number"), m_panel);
    m_holderButton->setObjectName(QStringLiteral("LeagueComboYellow"));
    m_holderButton->setGeometry(45, 620, 200, 25);
    m_holderMenu = new QMenu(m_holderButton);
    m_holderButton->setMenu(m_holderMenu);
    connect(m_numberMenu, &QMenu::triggered, this, &AssignNumbersDialog::ChangeNumber);
    connect(m_holderMenu, &QMenu::triggered, this, &AssignNumbersDialog::ChangeNumberDirect);
    m_team = managersClub();
    // Read once: from here on the list is the dialog's queue, and okReactionSlot takes the
    // finished player off its front.
    if (m_team)
        m_pending = playersWithoutNumber(*m_team);
    updateDialog();
}

QPushButton* AssignNumbersDialog::okButton() const
{
    // The base dialog's buttons are found by object name among the panel's direct children.
    // Callers test for null.
    return m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"), Qt::FindDirectChildrenOnly);
}

QPushButton* AssignNumbersDialog::cancelButton() const
{
    return m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button"), Qt::FindDirectChildrenOnly);
}

void AssignNumbersDialog::updateDialog()
{
    m_holderButton->hide();
    // A plain clear, unlike the two below: m_otherMenu is a child of this menu and has to survive,
    // because it is filled and hung in again further down.
    m_numberMenu->clear();
    clearNumberGroups(m_otherMenu);
    clearNumberGroups(m_holderMenu);
    m_numberButton->setText(tr("Choose Number"));
    QPushButton* ok = okButton();
    if (!m_team || m_pending.isEmpty()) {
        m_numberButton->hide();
        m_reaction->hide();
        m_hint->setText(tr("There are no players without jersey number on the roster."));
        m_hint->show();
        // With OK hidden, CANCEL is the way out, and its branch for an empty list settles the
        // letters.
        if (ok)
            ok->hide();
        fitToContent();
        return;
    }
    if (ok) {
        // OK stays away until ChangeNumber has written a number, so a player cannot be passed over
        // without one.
        ok->hide();
        ok->setEnabled(false);
    }
    m_numberButton->setEnabled(true);
    m_numberButton->show();
    m_reaction->hide();
    // Taken afresh for each player, which also drops the previous player's holder.
    m_view = assignNumberView(*m_team, m_pending);
    m_hint->setText(m_view.hint);
    m_hint->show();
    if (m_view.offersDesired) {
        // The desired number stands directly in the menu, above a separator, and the others are
        // reached through the groups of ten.
        numberAction(m_numberMenu, m_view.desired, true);
        m_numberMenu->addSeparator();
    }
    m_numberMenu->addMenu(m_otherMenu);
    addNumberGroups(m_otherMenu, m_view.otherNumbers);
    fitToContent();
}

void AssignNumbersDialog::ChangeNumber(QAction* action)
{
    if (!action || !m_view.player || !m_team)
        return;
    const uint16_t number = uint16_t(action->data().toInt());
    // The number is given to the player here, before OK is pressed, which is why CANCEL has to
    // take it back. A refused number leaves the button's text and OK as they were.
    if (!commands::assignLetterNumber(*m_team, m_view, m_pending, number))
        return;
    m_numberButton->setText(jerseyNumberLabel(number, number == m_view.desired));
    if (QPushButton* ok = okButton()) {
        ok->setText(tr("ASSIGN"));
        ok->setEnabled(true);
        ok->show();
    }
}

void AssignNumbersDialog::ChangeNumberDirect(QAction* action)
{
    // The holder is set to null once he has his new number, so a second choice from his menu does
    // nothing.
    if (!action || !m_view.holder)
        return;
    const uint16_t number = uint16_t(action->data().toInt());
    m_holderButton->setText(jerseyNumberLabel(number, false));
    if (QPushButton* ok = okButton()) {
        // The reaction is already on display at this point, so the next OK goes on to the next
        // player or closes, although the button reads ASSIGN.
        ok->setText(tr("ASSIGN"));
        ok->setEnabled(true);
        ok->show();
    }
    // The number comes from the dialog's own list of free numbers, 1 to 99: it cannot be refused.
    (void)commands::setJerseyNumber(*m_view.holder, number);
    m_view.holder = nullptr;
}

void AssignNumbersDialog::showReaction()
{
    if (!m_team)
        return;
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // The holder and the outcome are noted before m_view is handed to reactToGivenNumber.
    CPlayer* holder = m_view.holder;
    // Judged by the number the player now wears, not by the last menu entry, and true only if the
    // desired number was on offer.
    const bool gaveDesired = m_view.player && m_view.offersDesired && m_view.player->JerseyNumber == m_view.desired;
    AssignReaction reaction;
    // Refused only when no player waits, whose reaction is then the empty text the dialog shows.
    (void)commands::reactToGivenNumber(*m_team, m_view, m_pending, manager, &reaction);
    m_reaction->setText(reaction.text);
    m_reaction->show();
    // Only a desired number taken from someone has a second part. The choice is then locked, as
    // the former holder's new number depends on it.
    if (gaveDesired && holder) {
        m_numberButton->setEnabled(false);
        if (reaction.holderChooses) {
            clearNumberGroups(m_holderMenu);
            addNumberGroups(m_holderMenu, reaction.holderNumbers);
            m_holderButton->setText(tr("Choose Number"));
            m_holderButton->show();
            // OK waits until the former holder has his number too; ChangeNumberDirect enables it
            // again.
            if (QPushButton* ok = okButton())
                ok->setEnabled(false);
        } else {
            // He does not choose for himself, so nothing is left for ChangeNumberDirect to act on.
            m_view.holder = nullptr;
        }
    }
    // After the reaction the number stands, so there is no way back through CANCEL; the next OK
    // shows the button again for the next player.
    if (QPushButton* cancel = cancelButton())
        cancel->hide();
    fitToContent();
}

void AssignNumbersDialog::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    // The skin's fonts are known once the dialog is shown: the texts are measured again.
    fitToContent();
}

void AssignNumbersDialog::fitToContent()
{
    constexpr int kLeft = 45;
    constexpr int kText = 560;
    constexpr int kGap = 10;
    const auto textHeight = [](QLabel* label) {
        // Polishing applies the style sheet's font to the label, without which the height would be
        // measured in the default font.
        label->ensurePolished();
        // One line more than measured: the text is measured before the skin may have set its final font.
        return label->heightForWidth(kText) + label->fontMetrics().lineSpacing();
    };
    // y is the running top edge, and hidden parts take no room. A hint 100 high and a number
    // button 25 high end at 65 + 100 + 10 + 25 + 10 = 210, giving a panel of 280. A hint at its
    // minimum of 40 alone ends at 115, and the 185 that follows is raised to 260.
    int y = 65;
    // isHidden tells whether the part itself was hidden. isVisible would be false for all of them
    // while the dialog is not yet shown, as in the call from the constructor.
    if (!m_hint->isHidden()) {
        const int h = std::max(40, textHeight(m_hint));
        m_hint->setGeometry(kLeft, y, kText, h);
        y += h + kGap;
    }
    if (!m_numberButton->isHidden()) {
        m_numberButton->move(kLeft, y);
        y += m_numberButton->height() + kGap;
    }
    if (!m_reaction->isHidden()) {
        const int h = std::max(40, textHeight(m_reaction));
        m_reaction->setGeometry(kLeft, y, kText, h);
        y += h + kGap;
    }
    if (!m_holderButton->isHidden()) {
        m_holderButton->move(kLeft, y);
        y += m_holderButton->height() + kGap;
    }
    // The bottom row's buttons and the panel's margin under the content; never taller than it was built.
    const int height = std::min(700, std::max(260, y + 70));
    // The panel and both buttons are placed from the same height, so the buttons follow when the
    // panel grows or shrinks.
    m_panel->setGeometry(dialogPanelRect(g_WindowWidth, g_WindowHeight, kAssignWidth, height, 0));
    if (QPushButton* ok = okButton())
        ok->setGeometry(dialogOkButtonRect(kAssignWidth, height, true));
    if (QPushButton* cancel = cancelButton())
        cancel->setGeometry(dialogCancelButtonRect(kAssignWidth, height));
}

void AssignNumbersDialog::okReactionSlot()
{
    // Undoes the hiding done with the last reaction; a press that shows a reaction hides the
    // button again below.
    if (QPushButton* cancel = cancelButton())
        cancel->show();
    // With two players waiting, the presses run: reaction of the first, next player, reaction of
    // the second, close.
    if (!m_reactionShown) {
        m_reactionShown = true;
        showReaction();
        if (QPushButton* ok = okButton())
            ok->setText(tr("CONTINUE"));
        if (QPushButton* cancel = cancelButton())
            cancel->hide();
        return;
    }
    // The player just finished is still in the list, so a size of 1 means he was the last. The
    // letters are settled only now, when nobody waits any more.
    if (m_pending.size() <= 1) {
        if (m_team)
            (void)commands::settleNumbersLettersOf(*m_team);  // never refused
        emit updateMainScreen();
        emit closeDialog();
        return;
    }
    m_pending.removeFirst();
    // Reset before the redraw, so the next player's first OK shows his reaction instead of
    // skipping him.
    m_reactionShown = false;
    updateDialog();
}

void AssignNumbersDialog::cancelReactionSlot()
{
    // Leaving with players waiting reopens the letter so that it can be answered later. Numbers
    // confirmed for earlier players stay.
    if (!m_pending.isEmpty()) {
        (void)commands::reopenNumbersLetterOf(m_messageId);  // never refused
        // A number chosen but not yet confirmed by OK was already written by ChangeNumber, so it
        // is taken off the player again.
        if (m_view.player && !m_reactionShown)
            (void)commands::clearJerseyNumber(*m_view.player);  // clearing is never refused
    } else {
        if (m_team)
            (void)commands::settleNumbersLettersOf(*m_team);  // never refused
        emit updateMainScreen();
    }
    emit closeDialog();
}

ChangeNumbersDialog::ChangeNumbersDialog(QWidget* parent, int messageId)
    : BaseDialog(parent, 650, 250, tr("Change Numbers"), QString(), tr("OK"), tr("CANCEL"), QString(), 0),
      m_messageId(messageId)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    m_text = hintBox(m_panel, QRect(45, 55, 560, 120));
    // The base's OK and CANCEL become the answers themselves, so CANCEL here refuses the request
    // and does not leave the dialog with it open.
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setText(tr("Yes"));
    if (auto* cancel = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button")))
        cancel->setText(tr("No"));
    m_team = managersClub();
    if (m_team)
        m_requests = numberChangeRequests(*m_team);
    updateDialog();
}

void ChangeNumbersDialog::updateDialog()
{
    // Without requests (answered meanwhile) the dialog says so; Yes and No then only close it.
    m_text->setText(m_requests.isEmpty() ? tr("No player is waiting for an answer about his number.")
                                         : numberChangeQuestion(*m_requests.first()));
}

// Takes the answered request off the front, then shows the next one or closes. With two requests
// the first answer leaves one and redraws; the second empties the list, refreshes the main screen
// and closes. A list empty from the start closes at once.
void ChangeNumbersDialog::next()
{
    if (!m_requests.isEmpty())
        m_requests.removeFirst();
    if (m_requests.isEmpty()) {
        emit updateMainScreen();
        emit closeDialog();
        return;
    }
    updateDialog();
}

void ChangeNumbersDialog::okReactionSlot()
{
    // The list is tested before first is called, which must not be used on an empty list. The
    // request stays at the front until next removes it, after the answer has gone out.
    if (!m_requests.isEmpty() && m_team)
        (void)commands::answerNumberRequest(*m_team, *m_requests.first(), true);  // an answer is never refused
    next();
}

void ChangeNumbersDialog::cancelReactionSlot()
{
    if (!m_requests.isEmpty() && m_team)  // the requests are the club's: there are none without it
        (void)commands::answerNumberRequest(*m_team, *m_requests.first(), false);  // never refused
    next();
}
