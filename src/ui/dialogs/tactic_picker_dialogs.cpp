// The tactic pickers: the boxes of the tactics of one type, the click that makes one current and OK.
#include "ui/dialogs/tactic_picker_dialogs.h"

#include "app/roster/roster_view.h"
#include "app/tactics/tactic_picker_rules.h"
#include "commands/tactics_commands.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/role_info_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/teams/team.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>

namespace {

// Shows one box for each tactic of the chosen type and applies a click at once to the team on view
// or to one side of the running game. The caller sets type, and home for a game, and then calls
// createDialog once, which collects the boxes and notes the tactic current at opening. Each box
// keeps an index into g_TacticList, so that list must keep its order while the dialog is open.
// SelectTacticSlot turns the index back into a tactic, and okReactionSlot compares the current
// tactic with the one at opening to decide whether the roles are cleared.
constexpr int kBoxWidth = 358;
// Three boxes of 358 take 1074 of these 1090 pixels, which leaves 16 for the space around them.
constexpr int kContentWidth = 1090;

// Qt matches style sheet rules by object name when a widget is polished, so a renamed box keeps
// its old frame until it is unpolished and polished again.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

BoxRowLabel* row(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new BoxRowLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

}  // namespace

TacticPickerDialog::TacticPickerDialog(QWidget* parent, bool game)
    : BaseDialog(parent, 1100, 700, tr("Select Tactic"), QString(), tr("OK"), QString(), QString()), m_game(game)
{
    auto* header = new QLabel(m_panel);
    header->setObjectName(QStringLiteral("dialog_header"));
    header->setGeometry(20, 17, 120, 33);
    m_refusal = new QLabel(m_panel);
    m_refusal->setObjectName(QStringLiteral("tactic_refusal"));
    m_refusal->setGeometry(150, 55, 800, 25);
    m_refusal->hide();
    m_panel->setGraphicsEffect(makeDropShadow());
}

TacticPickerDialog::~TacticPickerDialog() = default;

// Null without a running game or a team on view, so each comparison with the result has to allow
// for null.
const CTactic* TacticPickerDialog::current() const
{
    if (m_game)
        return g_CSim ? gameTacticOfType(*g_CSim, home, type) : nullptr;
    const CTeam* team = rosterCurrentTeam();
    return team ? teamTacticOfType(*team, type) : nullptr;
}

// Changes the game or the team at once, not at OK; without a target it refuses with a reason for
// tellRefusal.
CommandResult TacticPickerDialog::makeCurrent(CTactic* tactic)
{
    if (m_game)
        return g_CSim ? commands::setGameTactic(*g_CSim, home, type, tactic)
                      : CommandResult::refused(tr("There is no game being played."));
    CTeam* team = rosterCurrentTeam();
    return team ? commands::setTeamTactic(*team, type, tactic) : CommandResult::refused(tr("There is no team on view."));
}

CommandResult TacticPickerDialog::clearRoles()
{
    if (m_game)
        return g_CSim ? commands::clearGameTacticRoles(*g_CSim, home, type)
                      : CommandResult::refused(tr("There is no game being played."));
    CTeam* team = rosterCurrentTeam();
    return team ? commands::clearTeamTacticRoles(*team, type) : CommandResult::refused(tr("There is no team on view."));
}

void TacticPickerDialog::markCurrent()
{
    const CTactic* now = current();
    for (TacticInfoLabel* box : qAsConst(m_boxes)) {
        // value() gives null for an index outside the list, so the test of now keeps such a box
        // from being framed when no tactic is current.
        box->setObjectName(g_TacticList.value(box->tactic) == now && now ? QStringLiteral("selected")
                                                                           : QStringLiteral("normal"));
        repolish(box);
    }
}

void TacticPickerDialog::tellRefusal(const CommandResult& answer)
{
    m_refusal->setText(answer.reason);
    m_refusal->show();
}

void TacticPickerDialog::createDialog()
{
    auto* caption = new HeaderLabel(m_panel);
    caption->setObjectName(QStringLiteral("start_buttons_bold"));
    caption->setGeometry(5, 85, 600, 25);
    caption->setText(tacticPickerCaption(type));

    m_area = new QScrollArea(m_panel);
    m_area->setObjectName(QStringLiteral("scheduleArea"));
    m_area->setGeometry(5, 125, kContentWidth, 500);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(false);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setStyle does not take ownership, so the scroll area is made the parent and deletes the
    // style with itself.
    auto* plain = new QCommonStyle;
    plain->setParent(m_area);
    m_area->setStyle(plain);
    m_content = new QLabel;
    m_content->setObjectName(QStringLiteral("transparent"));
    // The boxes' frames and the familiarity circles, by their names (a click renames and re-polishes a box).
    m_content->setStyleSheet(QStringLiteral(
        "TacticInfoLabel#selected{background-color: #313131; border: 2px solid white;}"
        "TacticInfoLabel#normal{background-color: #313131; border: 1px solid #5a5a5a;}"
        "QLabel#red_cricle{background-color: #d0312d; border-radius: 4px;}"
        "QLabel#orange_cricle{background-color: #f08c00; border-radius: 4px;}"
        "QLabel#light_orange_cricle{background-color: #f5b041; border-radius: 4px;}"
        "QLabel#yellow_cricle{background-color: #f4d03f; border-radius: 4px;}"
        "QLabel#green_cricle{background-color: #2ecc71; border-radius: 4px;}"));

    // Taken before a click can change the tactic; okReactionSlot measures the change against it.
    m_atOpening = current();
    const CTeam* team = rosterCurrentTeam();
    const int boxHeight = tacticBoxHeight(m_game);
    // type is unsigned, so this upper bound is the whole range check; a type above it gives no
    // boxes.
    const bool known = type <= TACTIC_PENALTY_KILL;
    for (int i = 0; known && i < g_TacticList.size(); ++i) {
        const CTactic* tactic = g_TacticList.at(i);
        if (!tactic || tactic->tacticType != type)
            continue;
        auto* box = new TacticInfoLabel(m_content);
        // The box is not in the list yet, so size() is its own slot: 0 for the first, 1 for the
        // second.
        box->setGeometry(QRect(tacticBoxPosition(m_boxes.size(), m_game), QSize(kBoxWidth, boxHeight)));
        // The position in the whole g_TacticList, not among the boxes: if the first match is entry
        // 4, box 0 stores 4.
        box->tactic = i;
        box->setObjectName(tactic == m_atOpening ? QStringLiteral("selected") : QStringLiteral("normal"));
        box->setCursor(Qt::PointingHandCursor);
        connect(box, &TacticInfoLabel::labelClicked, this, &TacticPickerDialog::SelectTacticSlot);
        m_boxes.append(box);
        if (m_game) {
            // Captioned by the tactic's own type.
            row(box, "sub_header", QRect(5, 5, 160, 20), tacticTypeCaption(type));
            row(box, "TacticName", QRect(165, 5, 173, 20), tactic->name);
        } else {
            row(box, "TacticName", QRect(5, 5, 160, 20), tactic->name);
            row(box, "EstHeader", QRect(185, 5, 120, 20), tr("Familiarity: "));
            const int shown = familiarityCircles(team ? team->GetTacticFamiliarity(tactic->id) : 100);
            static const char* const kCircles[] = {"red_cricle", "orange_cricle", "light_orange_cricle",
                                                   "yellow_cricle", "green_cricle"};
            for (int c = 0; c < 5; ++c) {
                // The circles are 8 wide and 9 apart, so they start at x 275, 284, 293, 302 and
                // 311; with shown at 3 the first three are visible.
                auto* circle = row(box, kCircles[c], QRect(275 + 9 * c, 12, 8, 8), QString());
                circle->setVisible(c < shown);
            }
        }
        row(box, "sub_header", QRect(5, 25, 160, 20), tr("Description"));
        auto* description =
            row(box, "TacticDescription", QRect(5, 45, 333, m_game ? 140 : 250), tactic->description);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        description->setWordWrap(true);
    }
    m_content->setGeometry(0, 0, kContentWidth, tacticContentHeight(m_boxes.size(), m_game));
    m_area->setWidget(m_content);
}

void TacticPickerDialog::SelectTacticSlot()
{
    // sender() is null when the slot is called directly and not through a signal, and then nothing
    // happens.
    auto* clicked = qobject_cast<TacticInfoLabel*>(sender());
    if (!clicked)
        return;
    const int index = clicked->tactic;
    const CommandResult made = makeCurrent(index >= 0 && index < g_TacticList.size() ? g_TacticList.at(index) : nullptr);
    if (!made) {
        // A refused click leaves the frame on the tactic still played and says why.
        tellRefusal(made);
        markCurrent();
        return;
    }
    m_refusal->hide();
    // Resetting every box first leaves exactly one selected, whichever box had the frame before.
    for (TacticInfoLabel* box : qAsConst(m_boxes)) {
        box->setObjectName(QStringLiteral("normal"));
        repolish(box);
    }
    clicked->setObjectName(QStringLiteral("selected"));
    repolish(clicked);
}

void TacticPickerDialog::okReactionSlot()
{
    // Compares the end with the start, so picking another tactic and then the first one again
    // clears nothing.
    if (type <= TACTIC_PENALTY_KILL && current() != m_atOpening) {
        const CommandResult cleared = clearRoles();
        if (!cleared) {
            // The roles stay; the dialog says why, and a second OK closes it.
            tellRefusal(cleared);
            // With the new starting point the test above sees no change, so the next OK skips
            // clearRoles and closes, unless another tactic is clicked in between.
            m_atOpening = current();
            return;
        }
    }
    emit UpdateMainScreen();
    emit closeDialog();
}

void TacticPickerDialog::cancelReactionSlot()
{
    emit closeDialog();
}
