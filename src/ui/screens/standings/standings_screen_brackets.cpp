// StandingsScreen: the bracket containers, the tournament pages and the message of a tournament still to come.
#include "ui/screens/standings/standings_screen.h"

#include "foundation/app_globals.h"
#include "app/standings/bracket_slots.h"
#include "app/standings/group_tables.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "database/trophy_pictures.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QHash>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace {

BackgroundLabelTransparent* bracketContainer(QWidget* parent, const char* name, const QRect& place)
{
    auto* container = new BackgroundLabelTransparent(parent, QString());
    container->setObjectName(QLatin1String(name));
    if (auto* title = container->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    container->setGeometry(place);
    return container;
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

}  // namespace

void StandingsScreen::buildBrackets()
{
    const QRect place(5, 5, width() - 5, height() - 10);
    m_standardBracket = bracketContainer(m_content, "standard_bracket", place);
    m_twoConferenceBracket = bracketContainer(m_content, "two_conference_bracket", place);
    m_groupBracket = bracketContainer(m_content, "group_bracket", place);
    m_twoConferenceBracket->hide();
    m_groupBracket->hide();

    const struct {
        BackgroundLabelTransparent* container;
        BracketContainer kind;
    } containers[] = {{m_standardBracket, BracketContainer::Standard},
                      {m_twoConferenceBracket, BracketContainer::TwoConference},
                      {m_groupBracket, BracketContainer::Group}};
    for (const auto& c : containers) {
        const QVector<BracketGridPlace> grid = bracketGrid(c.kind, c.container->width());
        // The trophies first, so that the boxes lie over them; the two conferences' final raises its own.
        for (const BracketGridPlace& p : grid) {
            if (!p.icon)
                continue;
            auto* icon = new QLabel(c.container);
            icon->setObjectName(p.name);
            icon->setGeometry(p.rect);
            icon->hide();
            m_icons.insert(p.name, icon);
        }
        for (const BracketGridPlace& p : grid) {
            if (p.icon)
                continue;
            auto* box = new PlayoffStandartLabel(c.container);
            box->setObjectName(p.name);
            box->setGeometry(p.rect);
            box->hide();
            connect(box, SIGNAL(openLabelLink(QString)), this, SIGNAL(openLabelLink(QString)));
            m_boxes.insert(p.name, box);
        }
    }
    if (QLabel* raised = m_icons.value(QStringLiteral("ChampIcon1")))
        raised->raise();
}

CTournament* StandingsScreen::tournamentOfMode() const
{
    if (m_mode == kStandingsSelectedTournament)
        return DATABASE::GetTournament(g_CurrentTournamentIndex);
    if (!m_league)
        return nullptr;
    switch (m_mode) {
    case kStandingsPlayoffs:
    case kStandingsPrePlayoffs: return m_league->GetPlayoffTournament();
    case kStandingsRelegation: return m_league->GetRelegationTournament();
    case kStandingsTournament: return m_league->GetClubTournament();
    case kStandingsRelegationUp: return m_league->GetPromotionTournament();
    case kStandingsPreRelegation: return m_league->GetPreRelegationTournament();
    default: return nullptr;
    }
}

void StandingsScreen::showNotStartedMessage(const CTournament& tournament)
{
    m_tableBackground->hide();
    m_groupBracket->hide();
    m_standardBracket->hide();
    // The panel takes the screen's place: the empty scroll area stays out of sight behind it.
    m_scrollArea->hide();
    m_message->setGeometry(0, 0, width() - 10, height() - 10);
    m_message->setText(tr("The %1 starts on %2")
                           .arg(tournament.GetNameWithoutYear().trimmed(), dateText(tournament.GetStartDate(), true)));
    m_message->show();
}

void StandingsScreen::showTournamentPage()
{
    CTournament* tournament = tournamentOfMode();
    if (!tournament)
        return;  // the page stays empty
    if (m_mode == kStandingsSelectedTournament && today().isValid() && tournament->GetStartDate() > today()) {
        showNotStartedMessage(*tournament);
        return;
    }
    const CPersonal* manager = DATABASE::GetPersonal(g_CurrentManagerIndex);
    const QVector<StandingsBlock> blocks = tournamentGroupBlocks(tournament, m_mode, m_league, manager);
    int h = 0;
    if (!blocks.isEmpty()) {
        setTableColumns(blocks.first().headers.size());
        appendBlocks(blocks);
        m_table->show();
        h = rowsHeight();
    }
    BracketPage page = tournamentBracketPage(tournament, m_mode, width(), height(), h);
    // A page taller than the area is laid out again beside the scroll bar it brings.
    if (pageWidth(page.contentHeight) != width())
        page = tournamentBracketPage(tournament, m_mode, pageWidth(page.contentHeight), height(), h);
    applyBracketPage(page, *tournament);
}

void StandingsScreen::applyBracketPage(const BracketPage& page, CTournament& tournament)
{
    const bool nothing = !page.showBackground && !page.showStandard && !page.showTwoConference && !page.showGroup &&
                         page.contentHeight == 0;
    if (nothing)
        return;  // the empty table panel of the page's start
    const int W = pageWidth(page.contentHeight);
    m_tableBackground->setVisible(page.showBackground);
    if (!page.background.isEmpty())
        m_tableBackground->setGeometry(page.background);
    if (!page.table.isEmpty())
        m_table->setGeometry(page.table);
    m_standardBracket->setVisible(page.showStandard);
    if (!page.standard.isEmpty())
        m_standardBracket->setGeometry(page.standard);
    m_twoConferenceBracket->setVisible(page.showTwoConference);
    if (!page.twoConference.isEmpty())
        m_twoConferenceBracket->setGeometry(page.twoConference);
    m_groupBracket->setVisible(page.showGroup);
    if (!page.group.isEmpty())
        m_groupBracket->setGeometry(page.group);
    m_content->setGeometry(0, 0, W - 10, qMax(page.contentHeight, 10));

    // The boxes of the containers on view: those the page fills are shown, every other one is hidden.
    QHash<PlayoffStandartLabel*, bool> filled;
    QHash<int, QList<int>> rounds;
    for (const BracketFill& fill : page.fills) {
        PlayoffStandartLabel* box = m_boxes.value(fill.label);
        if (!box)
            continue;
        QList<int> series;
        if (!fill.emptyList) {
            if (!rounds.contains(fill.round)) {
                const QVector<int32_t> numbers = tournament.GetBracketRound(uint16_t(fill.round));
                rounds.insert(fill.round, QList<int>(numbers.begin(), numbers.end()));
            }
            series = rounds.value(fill.round);
        }
        box->SetSeries(series, fill.offset, &tournament, fill.round, fill.flags.season, fill.flags.unused,
                       fill.flags.shiftScore, fill.flags.qualifier, fill.flags.relegation);
        box->show();
        filled.insert(box, true);
    }
    for (PlayoffStandartLabel* box : qAsConst(m_boxes)) {
        const QWidget* container = box->parentWidget();
        const bool onView = (container == m_standardBracket && page.showStandard) ||
                            (container == m_twoConferenceBracket && page.showTwoConference) ||
                            (container == m_groupBracket && page.showGroup);
        if (onView && !filled.contains(box))
            box->hide();
    }

    if (QLabel* icon = m_icons.value(page.champIcon)) {
        const QString path = playoffTrophyPicturePath(page.leagueTrophy ? m_league : nullptr);
        // Without a picture the trophy's place stays empty rather than showing an empty frame.
        if (!path.isEmpty()) {
            icon->setStyleSheet(QStringLiteral("QWidget#%1{ border-image : url(%2); }").arg(page.champIcon, path));
            icon->show();
        }
    }
}
