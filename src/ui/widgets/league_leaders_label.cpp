// LeagueLeadersLabel: the box's widgets, its fill from the core's ranking and the clicks on its rows and name.
#include "ui/widgets/league_leaders_label.h"

#include "app/league/league_stats.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCommonStyle>

// Builds the child widgets of a leaders box once and refills them from a ranked list. SetLeaders
// puts the first entry into the picture, value, name link and team picture, and the following ones
// into table rows. The player id travels inside the widgets, in the link target of the name and in
// text column 4 of a row, and the click and hover slots read it back from there. Clicks end in a
// screen request or a signal to the owner, hovers in the signals that open or close the popup.
LeagueLeadersLabel::LeagueLeadersLabel(QWidget* parent) : QLabel(parent)
{
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("BoxHeaderLabel"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("_PlayerPic"));
    m_picture->setScaledContents(true);
    m_value = new BoxAlternateRowLabel(this);
    m_value->setObjectName(QStringLiteral("_Value"));
    m_value->setAlignment(Qt::AlignCenter);
    m_name = new BoxRowLabel(this);
    m_name->setObjectName(QStringLiteral("_Name"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_teamPicture = new QLabel(this);
    m_teamPicture->setObjectName(QStringLiteral("_TeamPic"));
    m_teamPicture->setScaledContents(true);
    m_table = new Table(this);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setUniformRowHeights(false);
    m_table->setIconSize(QSize(26, 14));
    m_table->setSortingEnabled(false);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        auto* style = new QCommonStyle;  // owned by the widget it styles
        // QWidget::setStyle leaves ownership with the caller, so without this parent the style
        // would not be deleted with the table.
        style->setParent(m_table);
        m_table->setStyle(style);
    }
    connect(m_name, &QLabel::linkActivated, this, &LeagueLeadersLabel::openLabelLink);
    // The name OpenPlayerPopup has three overloads: this one is the slot that parses a link, while
    // the item version connected below is a signal that is merely passed on.
    connect(m_name, &QLabel::linkHovered, this, qOverload<QString>(&LeagueLeadersLabel::OpenPlayerPopup));
    connect(m_table, &Table::itemClicked, this, &LeagueLeadersLabel::OpenPlayerInfoSlot);
    connect(m_table, &Table::itemEntered, this, qOverload<QTreeWidgetItem*, int>(&LeagueLeadersLabel::OpenPlayerPopup));
    connect(m_table, &Table::ClosePlayerPopup, this, &LeagueLeadersLabel::ClosePlayerPopup);
    place();
}

// The value and name lose 105 pixels of width: 50 on the left for the picture, 55 on the right for
// the team picture and gaps. In a box 300 wide they end at 245 and the team picture runs from 250
// to 295. The table starts at 80 and stops 5 pixels above the bottom edge.
void LeagueLeadersLabel::place()
{
    const int w = width();
    m_caption->setGeometry(0, 5, 350, 20);
    m_picture->setGeometry(5, 35, 40, 44);
    m_value->setGeometry(50, 35, w - 105, 20);
    m_name->setGeometry(50, 55, w - 105, 20);
    m_teamPicture->setGeometry(w - 50, 35, 45, 40);
    m_table->setGeometry(0, 80, w, height() - 85);
}

void LeagueLeadersLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    place();
}

void LeagueLeadersLabel::SetLeaders(const LeagueStatsScope& scope, int statCode, const QList<CPlayer*>& players)
{
    // A hidden box gets its resize event only when shown: the table's height, which decides the rows, is set here.
    place();
    m_code = statCode;
    m_caption->setText(leagueLeaderBoxCaption(statCode));
    const QList<LeagueLeaderBoxEntry> entries = leagueLeaderBoxEntries(scope, statCode, players);
    m_table->clear();
    m_table->setColumns({20, 20, -1, 40}, {tr("P"), QString(), tr("Name"), QString()});
    // A refill may follow a filled state, so the old leader's pictures are cleared as well; the
    // table was already emptied above.
    if (entries.isEmpty()) {
        m_value->setText(tr("-"));
        m_name->setText(tr("-"));
        m_picture->clear();
        m_teamPicture->clear();
        return;
    }
    // In a national team tournament a player counts for his nation's team, otherwise, or without a
    // tournament, for his club. The result may be null, so both uses below test it.
    auto teamOf = [&scope](const CPlayer& player) -> CTeam* {
        if (scope.tournament && scope.tournament->IsNationalTeamTournament()) {
            const Nation* nation = Nation::get(player.nation);
            return nation ? CTeam::getNational(nation->GetNationalTeamIndex()) : nullptr;
        }
        return CTeam::get(player.GetTeamId());
    };
    CPlayer* first = entries.first().player;
    m_picture->setPixmap(QPixmap::fromImage(first->GetPortrait()));
    m_value->setText(entries.first().value);
    // The digits after "#" are what OpenPlayerPopup reads back: player 512 gives the target
    // "player#512". The name is inserted last, so a percent sign in it is not taken for a
    // placeholder.
    m_name->setText(QStringLiteral("<a href=player#%1 style=\"color: #3EC6EF;text-decoration:none\">%2</a>")
                        .arg(first->id)
                        .arg(first->GetShortName()));
    if (CTeam* team = teamOf(*first))
        m_teamPicture->setPixmap(QPixmap::fromImage(team->GetLogo()));
    else
        m_teamPicture->clear();
    // The leader counts as one of the rows although the loop skips him, which leaves 22 pixels of
    // the height unused by players. A table 220 high gives 10, so ranks 2 to 10 are added; with
    // only 4 entries it stops at rank 4.
    const int rows = std::min<int>(entries.size(), std::max(0, m_table->height() / 22));
    for (int i = 1; i < rows; ++i) {
        const LeagueLeaderBoxEntry& entry = entries.at(i);
        auto* item = new TableItem(m_table);
        item->setText(0, QString::number(i + 1));
        if (CTeam* team = teamOf(*entry.player))
            item->setIcon(1, QIcon(QPixmap::fromImage(team->GetLogo())));
        else
            item->setText(1, QStringLiteral("FA"));
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setText(2, entry.player->GetShortName());
        item->setText(3, entry.value);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // Column 4 lies past the four columns set above; it only carries the id for
        // OpenPlayerInfoSlot.
        item->setText(4, QString::number(entry.player->id));
    }
}

// A click on empty space can arrive with a null item and is ignored. The selected player is set
// before either branch, so the screen or the context menu's receiver finds it in place.
void LeagueLeadersLabel::OpenPlayerInfoSlot(QTreeWidgetItem* item, int button)
{
    if (!item)
        return;
    g_SelectedPlayerId = item->text(4).toInt();
    if (button == 0)
        openScreen(ScreenRequest::playerInfo(-1, false, 0).withStrip());
    else
        emit openPlayerContextMenu();
}

// QLabel reports an empty link when the pointer leaves the anchor; that fails the "player" test
// and closes the popup, as a negative id does.
void LeagueLeadersLabel::OpenPlayerPopup(QString link)
{
    if (link.contains(QLatin1String("player"))) {
        const int id = link.mid(link.indexOf(QLatin1Char('#')) + 1).toInt();
        if (id >= 0) {
            emit OpenPlayerPopup(id, false);
            return;
        }
    }
    emit ClosePlayerPopup();
}
