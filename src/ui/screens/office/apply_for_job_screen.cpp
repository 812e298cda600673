// ApplyForJobScreen: the club box and the owner's message from the core's offer; accepting runs the one change of
// job with a progress bar.
#include "ui/screens/office/apply_for_job_screen.h"

#include "app/office/cap_today.h"
#include "app/office/job_market.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "world/job_application.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "ui/screens/office/office_box_rows.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/job_change_progress.h"

#include <QtWidgets/QLabel>

namespace {

// Lays out a page with a club's facts beside its owner's message, fills it from the game data, and
// carries out the change of job when the offer is accepted. The widgets are built once; each
// refresh then finds the value labels by object name, so the names given while building and those
// used while filling must agree. m_firstOffer decides whether the message is worded from the
// owner's offer or from the manager's last demand, and it survives in the history entry. Accepting
// reads the owner's stored offer, hands it to takeJobContract() and leaves for the home screen,
// with two flags keeping it from running twice.
constexpr uint16_t kNoNation = 9999;

// The style is set every time: only the money left under the cap is coloured, and only while the club has a cap.
void setText(QWidget* screen, const char* name, const QString& text, const QString& style = QString())
{
    if (QLabel* label = setOfficeLabelText(screen, name, text))
        label->setStyleSheet(style);
}

}  // namespace

ApplyForJobScreen::ApplyForJobScreen(QWidget* parent) : ScreenBase(parent, ScreenId::ApplyForJob)
{
    // Set before updateScreen(), which already picks the terms of the message by it.
    m_firstOffer = true;
    buildWidgets();
    updateScreen();
}

ApplyForJobScreen::ApplyForJobScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::ApplyForJob)
{
    // Reads back the single value that saveHistoryState() pushes; both must keep the same
    // position. The club is not in the entry and comes from subjectClub() again.
    m_firstOffer = historyInt(entry, 0, 1) != 0;
    buildWidgets();
    updateScreen();
}

ApplyForJobScreen::~ApplyForJobScreen() = default;

void ApplyForJobScreen::saveHistoryState()
{
    pushScreenHistory({int(m_firstOffer ? 1 : 0)}, ScreenId::ApplyForJob);
}

void ApplyForJobScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    // Kept for the life of the page: refreshing and accepting both look the club up by this id, so
    // they speak of the same club.
    m_clubId = subjectClub();
    const int W = width();
    const int H = height();
    m_teamBox = new BackgroundLabel(this, tr("TEAM INFO"));
    m_teamBox->setGeometry(5, 5, W / 2, H / 2);
    fitPanelTitle(m_teamBox);
    const int B = m_teamBox->width();
    m_messageBox = new BackgroundLabel(this, QString());
    // With a width of 1000 the team box takes 500, so this box starts at 510 and is 485 wide; it
    // ends at 995, which leaves the same margin of 5 as on the left.
    m_messageBox->setGeometry(B + 10, 5, W - B - 15, H / 4);

    // Each row gives its y, its caption and the object name of its value label, which
    // updateScreen() uses to fill it. The rows stand 20 apart, the height of one row. Those
    // without a name, at 35, 75 and 95, hold a link or a flag and are made by the callback below.
    const QList<OfficeBoxRow> rows = {{35, "Team", nullptr},
                                      {55, "League", "_League"},
                                      {75, "Nation", nullptr},
                                      {95, "Team Owner", nullptr},
                                      {115, "Patience", "_Patience"},
                                      {135, "Season Objective", "_Objective"},
                                      {155, "Payroll Budget", "PayrollBudget"},
                                      {175, "Current Payroll", "CurrentPayroll"},
                                      {195, "Payroll (Active Roster)", "PayrollActiveRoster"},
                                      {215, "Salary Cap", "SalaryCap"},
                                      {235, "Money Remaining", "SalaryCapSpare"}};
    addOfficeBoxRows(m_teamBox, staticMetaObject.className(), rows,
                     [this](const OfficeBoxRow& r, bool shaded, int left, int width) {
                         // The callback tells its rows apart by y alone: 75 is the nation, 35 the
                         // team, and anything else becomes the owner link. Moving one of these
                         // rows in the list means changing the number here too.
                         if (r.y == 75) {
                             addOfficeNationField(m_teamBox, shaded, r.y, left, width);
                             return;
                         }
                         QLabel* row = officeRowLabel(m_teamBox, shaded, QString(), QRect(left, r.y, width, 20));
                         auto* link = new StandartLabelClick(row);
                         link->setObjectName(QLatin1String(r.y == 35 ? "_Team" : "_Teamowner"));
                         link->setGeometry(0, 0, width, 20);
                         // Lets the mouse activate the anchors that updateScreen() writes into the
                         // label; linkActivated then passes the target on through openLabelLink.
                         link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
                         connect(link, &StandartLabelClick::linkActivated, this, &ApplyForJobScreen::openLabelLink);
                     });

    const int MW = m_messageBox->width();
    const int MH = m_messageBox->height();
    auto* moodCaption = new QLabel(tr("Negotiation Mood: "), m_messageBox);
    moodCaption->setGeometry(MW - 150, 5, 200, 20);
    moodCaption->hide();
    auto* mood = new QLabel(m_messageBox);
    mood->setObjectName(QStringLiteral("_HeaderBox3"));
    mood->setGeometry(MW - 150, 6, 200, 20);
    mood->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mood->hide();
    auto* message = new QLabel(m_messageBox);
    // Also the key by which updateScreen() finds this label to write the owner's message; renaming
    // it here alone would leave the message empty.
    message->setObjectName(QStringLiteral("clip_content_background"));
    // The message runs the box's width: the mood icon it would leave room for stays hidden.
    message->setGeometry(5, 35, MW - 10, MH - 50);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ApplyForJobScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry() brings another resize event; the comparison ends the cycle, as the second
        // pass finds the wanted geometry in place.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
}

void ApplyForJobScreen::updateScreen()
{
    emit updateActionMenu(ScreenId::ApplyForJob, -1);
    CTeam* club = CTeam::get(m_clubId);
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // Owner and league hang on the club, and the nation on the league; when one is null, the
    // fields that depend on it show "-" instead.
    CPersonal* owner = club ? CPersonal::get(club->GetOwner()) : nullptr;
    CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    // An index of 9999 marks a league without a nation, and it is never looked up.
    const Nation* nation =
        league && league->m_nNationIndex != kNoNation ? Nation::get(league->m_nNationIndex) : nullptr;
    const QString none = tr("-");

    // When this returns true the message goes back to the owner's own terms, even if the history
    // entry said otherwise. Once the job is taken the call is skipped, so a later refresh asks for
    // no further offer.
    if (owner && manager && !m_accepted && ensureOwnerOffer(*owner, *manager, league))
        m_firstOffer = true;

    if (auto* link = findChild<QLabel*>(QStringLiteral("_Team")))
        link->setText(club ? club->GetLinkText(true, false, false, false) : none);
    setText(this, "_League", league ? league->GetName() : none);
    showOfficeNationFlag(this, nation, none);
    setText(this, "_NationInfo", nation ? nation->GetAbbreviation() : none);
    setText(this, "_Objective", club ? club->GetOwnerGoalText() : none);
    if (auto* link = findChild<QLabel*>(QStringLiteral("_Teamowner"))) {
        // The link's prefix depends on the owner's job: with id 812, a job of -1 gives
        // "player#812" and any other value "personal#812". The name is escaped because it goes
        // into rich text, where a "<" or "&" would be read as markup.
        if (owner)
            link->setText(QStringLiteral("<a href=%1%2 style=\"color: #3EC6EF;text-decoration:none\">%3</a>")
                              .arg(owner->job == -1 ? QStringLiteral("player#") : QStringLiteral("personal#"))
                              .arg(owner->id)
                              .arg(owner->GetFullName().toHtmlEscaped()));
        else
            link->setText(none);
    }
    setText(this, "_Patience", owner ? owner->GetPatienceText(false) : none);
    setText(this, "PayrollBudget", club ? moneyToString(club->playerBudget) : none);
    setText(this, "CurrentPayroll", club ? moneyToString(clubContractSalaries(*club)) : none);
    setText(this, "PayrollActiveRoster", club ? moneyToString(club->GetPayroll(false, false, false)) : none);
    // The cap of today and the room under it the game enforces (buy-outs and retained salaries in it), as
    // Finances shows them.
    const CapToday today = club ? capTodayOf(*club) : CapToday();
    // "No Salary Cap" is for a club that has none; without a club both fields show "-".
    if (!today.capped) {
        setText(this, "SalaryCap", club ? tr("No Salary Cap") : none);
        setText(this, "SalaryCapSpare", none);
    } else {
        setText(this, "SalaryCap", moneyToString(today.cap));
        // A room of exactly 0 still counts as within the cap and is green; -1 is red.
        setText(this, "SalaryCapSpare", moneyToString(today.room),
                today.room >= 0 ? QStringLiteral("QLabel { color : green; }")
                                : QStringLiteral("QLabel { color : red; }"));
    }

    m_messageBox->SetTitle(owner ? tr("%1:").arg(owner->GetFullName()) : QString());
    // Fitted again on each refresh, because the title changes with the owner's name.
    fitPanelTitle(m_messageBox);
    QString message = none;
    if (owner && manager) {
        // The two sources are not mixed: salary and years come either both from the owner's offer
        // or both from the manager's last demand.
        const int32_t salary = m_firstOffer ? owner->offerSalary : manager->lastDemandSalary;
        const uint16_t years = m_firstOffer ? owner->offerYears : manager->lastDemandYears;
        message = owner->NegotiateJob(salary, years, m_firstOffer, true);
    }
    setText(this, "clip_content_background", message);
}

void ApplyForJobScreen::ContinueSlot()
{
    // The reports' progress lets the event loop run: a second "Accept Offer" meanwhile, or after the change, does
    // nothing.
    if (m_accepting || m_accepted)
        return;
    // Looked up afresh at the click rather than kept from the last refresh, so a club or owner
    // that can no longer be found ends the slot with nothing changed.
    CTeam* club = CTeam::get(m_clubId);
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CPersonal* owner = club ? CPersonal::get(club->GetOwner()) : nullptr;
    // A salary of 0 is taken as no offer, and there is nothing to accept.
    if (!club || !manager || !owner || owner->offerSalary == 0)
        return;
    // Raised before the work starts, since a click handled during the progress re-enters this slot
    // and has to meet the flag.
    m_accepting = true;
    const JobChangeProgress progress = relayedJobChangeProgress(this);
    JobContractOption option;
    // The terms are copied out of the owner before the call, so they stay fixed while the change
    // of job runs.
    option.salary = owner->offerSalary;
    option.seasons = owner->offerYears;
    takeJobContract(*manager, *club, -1, option, progress);
    m_accepting = false;
    // Not reset here, so further clicks do nothing for as long as this page lives.
    m_accepted = true;
    // The menu is told once the manager's new job is in place, and before the page asks for the
    // home screen.
    emit ReloadTeamLeaueMenu();
    openScreen(ScreenRequest::home());
}
