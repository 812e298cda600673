// SelectLeaguesDialog: the nation list with a check box per switchable league, and the world's preparation on OK.
#include "ui/dialogs/select_leagues_dialog.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/nation.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace {
// Every line of the list, heading or league, is this high, and the y positions in the constructor
// advance by it.
const int kRowHeight = 20;

// The object name is the only link from a league id to its check box: league 7 gives "_league_7".
// The constructor sets it and leagueBox() searches by it, so both must go through this function.
QString boxName(int32_t leagueId)
{
    return QStringLiteral("_league_%1").arg(leagueId);
}

QLabel* entryLabel(const QString& text, QWidget* parent, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("entry_label"));
    label->setGeometry(0, y, width, kRowHeight);
    return label;
}
}  // namespace

// Builds the list from the leagues shownLeagues() returns, grouped by nation. The boxes are locked
// by the default couplings here, because setCouplings() can only be called once the dialog exists;
// it then goes over the same boxes again.
SelectLeaguesDialog::SelectLeaguesDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                         QString cancel_button, QString help_button)
    : BaseDialog(parent, 700, 760, title, displayText, ok_button, cancel_button, help_button)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    // The intro and the list share this width: a panel 700 wide gives 700 * 4 / 5 - 30 = 530.
    const int width = m_panel->width() * 4 / 5 - 30;

    auto* intro = new BoxAlternateRowLabel(m_panel);
    intro->setGeometry(25, 70, width, 95);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    intro->setWordWrap(true);
    intro->setText(
        tr("Select your playable leagues on this screen. Deselecting leagues here will make the game slightly "
           "faster, but at the expense of some realism in player development and roster moves, and you will not "
           "be able to manage teams in the non-playable leagues. We recommend keeping all, or at least the "
           "majority, of leagues playable for the best possible game experience."));

    auto* scroll = new QScrollArea(m_panel);
    scroll->setGeometry(25, 165, width, 540);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent, since setWidget() below hands it to the scroll area, which then owns
    // it and, through it, every row and box.
    contentLabel = new QLabel;
    contentLabel->setObjectName(QStringLiteral("clip_content_background"));
    contentLabel->setGeometry(0, 0, width, 500);

    shownLeagues = PlayableLeagues::shownLeagues();
    m_groups = PlayableLeagues::nationGroups(shownLeagues);

    m_leagueBoxes = new QButtonGroup(this);
    // A button group is exclusive by default, which would let only one league be checked at a
    // time.
    m_leagueBoxes->setExclusive(false);
    // idClicked reports the user's clicks only. The setChecked() calls in this class do not raise
    // it, so updating coupled boxes does not run changePlayable() again.
    connect(m_leagueBoxes, &QButtonGroup::idClicked, this, &SelectLeaguesDialog::changePlayable);

    entryLabel(tr("Base Leagues (Fixed)"), contentLabel, 5, width);
    // The ids below kFirstSwitchableId get a plain row without a box, so leagueBox() finds nothing
    // for them. An id without a league leaves its row empty.
    for (int32_t id = 0; id < PlayableLeagues::kFirstSwitchableId; ++id) {
        auto* row = new BoxRowLabel(contentLabel);
        row->setGeometry(0, 25 + id * kRowHeight, width, kRowHeight);
        if (const CLeague* league = CLeague::get(id))
            row->setText(league->GetName());
    }

    // The rows above start at 25, one per 20 pixels: with two fixed leagues they lie at 25 and 45,
    // and 65 is the next free line.
    int y = 65;
    for (const PlayableLeagues::NationGroup& group : qAsConst(m_groups)) {
        entryLabel(group.nation->name, contentLabel, y, width);
        y += kRowHeight;
        for (CLeague* league : group.leagues) {
            auto* box = new QCheckBox(league->GetName(), contentLabel);
            box->setObjectName(boxName(league->m_iId));
            box->setGeometry(0, y, width, kRowHeight);
            box->setChecked(true);
            box->setEnabled(!PlayableLeagues::isLocked(*league, m_couplings));
            // The league's id is also the button's id, so the value that reaches changePlayable()
            // is a league id and not a position in the list.
            m_leagueBoxes->addButton(box, league->m_iId);
            y += kRowHeight;
        }
    }
    // The scroll area does not resize its content, so the label must be given its full height
    // here; y is now the bottom of the last row. With the provisional 500 a longer list would be
    // cut off.
    contentLabel->setGeometry(0, 0, width, y);
    scroll->setWidget(contentLabel);

    selectAllButton = new QPushButton(tr("SELECT ALL"), m_panel);
    selectAllButton->setObjectName(QStringLiteral("dialog_button_cancel"));
    selectAllButton->setGeometry(25, m_panel->height() - 45, 150, 33);
    connect(selectAllButton, &QPushButton::clicked, this, &SelectLeaguesDialog::selectAllSlot);
    deselectAllButton = new QPushButton(tr("DESELECT ALL"), m_panel);
    deselectAllButton->setObjectName(QStringLiteral("dialog_button_cancel"));
    deselectAllButton->setGeometry(180, m_panel->height() - 45, 150, 33);
    connect(deselectAllButton, &QPushButton::clicked, this, &SelectLeaguesDialog::deselectAllSlot);
}

// Replaces the table and works out again which boxes can be clicked. Check marks and the leagues'
// own flags stay as they are; the new table counts for clicks from now on.
void SelectLeaguesDialog::setCouplings(const PlayableLeagues::Couplings& couplings)
{
    m_couplings = couplings;
    for (const PlayableLeagues::NationGroup& group : qAsConst(m_groups))
        for (const CLeague* league : group.leagues)
            if (QAbstractButton* box = leagueBox(league->m_iId))
                box->setEnabled(!PlayableLeagues::isLocked(*league, m_couplings));
}

// Returns null for a league without a box, such as a fixed one, so callers test the result.
QAbstractButton* SelectLeaguesDialog::leagueBox(int32_t leagueId) const
{
    return contentLabel->findChild<QAbstractButton*>(boxName(leagueId));
}

// Runs after a click on a league's box. The call into PlayableLeagues returns the ids of the
// leagues that changed along with it, and their boxes are brought into line.
void SelectLeaguesDialog::changePlayable(int val)
{
    QAbstractButton* box = leagueBox(val);
    if (!box || m_preparing)
        return;
    // The box has already toggled when the click is reported, so this is the state the user wants
    // and not the one before.
    const bool selected = box->isChecked();
    // The world's flags change at once; the boxes of the coupled leagues show their new state.
    for (int32_t id : PlayableLeagues::changePlayable(m_groups, val, selected, m_couplings))
        if (QAbstractButton* coupled = leagueBox(id))
            coupled->setChecked(selected);
}

// Switches all the shown leagues in one call and then repaints the boxes. Since setChecked()
// raises no click, the leagues are not switched a second time one by one.
void SelectLeaguesDialog::setAll(bool playable)
{
    if (m_preparing)
        return;
    PlayableLeagues::setAll(shownLeagues, playable);
    for (const CLeague* league : qAsConst(shownLeagues))
        if (league->m_bActive && league->m_iId >= PlayableLeagues::kFirstSwitchableId)
            if (QAbstractButton* box = leagueBox(league->m_iId))
                box->setChecked(playable);
}

void SelectLeaguesDialog::selectAllSlot()
{
    setAll(true);
}

void SelectLeaguesDialog::deselectAllSlot()
{
    setAll(false);
}

// Prepares the world from the flags the clicks have already set, then asks to be closed.
// m_preparing is not reset: the dialog is finished after one run.
void SelectLeaguesDialog::okReactionSlot()
{
    // The event loop runs between the steps: a second OK (or a box clicked) meanwhile must not start over.
    if (m_preparing)
        return;
    m_preparing = true;
    // The progress window is closed by the shell when it closes this dialog.
    CallbackProgressSink progress([this](int maximum) { emit OpenProgressBar(maximum); },
                                  [this](int step, const QString& text) {
                                      emit UpdateProgressBar(step, tr(qPrintable(text)));
                                      // prepare() runs on the interface's own thread, so without
                                      // this the progress window could not repaint until the end.
                                      pumpProgressEvents();
                                  },
                                  nullptr);
    PlayableLeagues::prepare(shownLeagues, g_DATABASE, progress);
    emit closeSelectLeaguesDialog();
}
