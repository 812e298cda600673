// The profile's contract page offscreen on the profile world: its two details boxes and four tables for the traded
// skater, the goalie and the retired player, empty boxes for ids that name nobody, and the rights and draft rows'
// hidden keys with the rights row's click.
#include "app/navigation/app_globals.h"
#include "app/player/player_profile_contract.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/screen_requests.h"
#include "ui/player/profile_pages_fixture.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks what the profile's contract page shows for a given player id. The tests open the screen
// through the shared profile fixture, find its boxes by title and its tables by first header, and
// compare their texts with figures set in the world or with the results of the contract text
// functions. These keys are parts of label names: BoxRow_ plus key is a caption, BoxRowContent_
// plus key its value, and the renewal box adds Re. Their order is that of the rows on screen,
// which the layout test relies on.
const char* const kDetailKeys[] = {"AverageSalary", "Length", "Type", "TerminationClause", "NTC", "NMC"};

class ProfileContractPage : public rkv_test::ProfilePageTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to come first, because rules() goes through its profile.
        ProfilePageTest::SetUp();
        // Without a cap the first detail row reads "Average Salary". The skater's test raises the
        // cap at its end to see the other caption.
        rules()->SalaryCap = 0;
        rules()->LeagueRights = true;
        rules()->MaximumAge = 0;
    }
    void TearDown() override
    {
        // The drafts sit in a global list, so they are freed here, which also works when an
        // assertion ends a test early.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        ProfilePageTest::TearDown();
    }

    // Gives the world's own rules and not a copy, so a change made through it reaches a page that
    // is already open at its next updateScreen.
    LeagueRules* rules() const { return profile->world.rules; }

    std::unique_ptr<PlayerInfoScreen> open(int playerId, bool retired)
    {
        // The caller owns the screen, which is destroyed at the end of the caller's scope; a test
        // can open one after the other.
        return openPage(playerId, retired, PlayerInfoScreen::ContractPage);
    }

    // The box titled so among the screen's boxes.
    static BackgroundLabel* box(const PlayerInfoScreen& screen, const QString& title)
    {
        for (BackgroundLabel* candidate : screen.findChildren<BackgroundLabel*>()) {
            const auto* header = candidate->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
            // findChildren also goes down into nested widgets, so the parent check keeps only
            // boxes that lie directly on the screen.
            if (header && header->text() == title && candidate->parentWidget() == &screen)
                return candidate;
        }
        return nullptr;
    }
    // The contract page's table whose first header reads so.
    static Table* table(const PlayerInfoScreen& screen, const QString& firstHeader)
    {
        // The tables share one object name, so the text of the first header has to tell them
        // apart.
        for (Table* candidate : screen.findChildren<Table*>(QStringLiteral("alternate_row_color")))
            if (candidate->headerItem()->text(0) == firstHeader)
                return candidate;
        return nullptr;
    }
    static QString value(const BackgroundLabel* details, const char* key, const QString& suffix)
    {
        // The name is put together from prefix, key and suffix: NTC in the renewal box becomes
        // BoxRowContent_NTCRe. A label that does not exist gives "<missing>", so it cannot pass
        // for one with an empty text.
        const auto* label = details->findChild<QLabel*>(QStringLiteral("BoxRowContent_") + key + suffix);
        return label ? label->text() : QStringLiteral("<missing>");
    }
    static QString caption(const BackgroundLabel* details, const QString& suffix)
    {
        // The first row is read because its caption is the one that changes, between "Average
        // Salary" and "Cap Hit".
        const auto* label = details->findChild<QLabel*>(QStringLiteral("BoxRow_AverageSalary") + suffix);
        return label ? label->text() : QStringLiteral("<missing>");
    }
    // Column texts of every row.
    static QStringList rows(const Table* t)
    {
        QStringList out;
        for (int r = 0; r < t->topLevelItemCount(); ++r) {
            QStringList cells;
            // Every column is joined, hidden or not, so an expected string has to have the full
            // number of cells: three for YEAR, four for RENEWED.
            for (int c = 0; c < t->columnCount(); ++c)
                cells << t->topLevelItem(r)->text(c);
            out << cells.join('|');
        }
        return out;
    }

};

TEST_F(ProfileContractPage, BoxesAndTablesAreBuiltAsTheLayoutWants)
{
    auto screen = open(profile->skaterId, false);
    for (const char* title : {"CONTRACT DETAILS", "RENEWED CONTRACT DETAILS"}) {
        BackgroundLabel* details = box(*screen, title);
        ASSERT_NE(details, nullptr) << title;
        EXPECT_FALSE(details->isHidden()) << title;
        const QString suffix = QString(title).startsWith("RENEWED") ? QStringLiteral("Re") : QString();
        for (int i = 0; i < 6; ++i) {
            const auto* row = details->findChild<QLabel*>(QStringLiteral("BoxRow_") + kDetailKeys[i] + suffix);
            ASSERT_NE(row, nullptr) << kDetailKeys[i];
            // The rows alternate, starting with an alternate one.
            EXPECT_EQ(qobject_cast<const BoxAlternateRowLabel*>(row) != nullptr, i % 2 == 0) << kDetailKeys[i];
            // The rows start 35 pixels down and lie 20 apart: the first at y 35, the sixth at 35 +
            // 20 * 5 = 135.
            EXPECT_EQ(row->y(), 35 + 20 * i);
        }
        EXPECT_EQ(details->findChild<QLabel*>(QStringLiteral("BoxRow_NMC") + suffix)->text(), "No Movement Clause");
    }
    for (const char* first : {"YEAR", "RENEWED", "LEAGUE", "DRAFT"}) {
        Table* t = table(*screen, first);
        ASSERT_NE(t, nullptr) << first;
        EXPECT_FALSE(t->isHidden()) << first;
        EXPECT_FALSE(t->parentWidget()->isHidden()) << first;
        EXPECT_EQ(t->iconSize(), QSize(70, 45));
        EXPECT_EQ(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(t->isSortingEnabled());
        EXPECT_EQ(t->header()->objectName(), "Header");
        // Five pixels stay free above and below the table: in a box 200 high it starts at 5 and is
        // 190 high.
        EXPECT_EQ(t->geometry(), QRect(0, 5, t->parentWidget()->width(), t->parentWidget()->height() - 10));
    }
    // The rights box lies under the two details boxes, the draft box beside it.
    const QWidget* rights = table(*screen, "LEAGUE")->parentWidget();
    const QWidget* draft = table(*screen, "DRAFT")->parentWidget();
    EXPECT_EQ(rights->y(), draft->y());
    // QRect's bottom() and right() name the last pixel inside. So height() - 6 leaves five free
    // rows under the box, and right() + 6 leaves five free columns between the boxes: with right()
    // at 399 the draft box starts at 405, and 400 to 404 stay empty.
    EXPECT_EQ(rights->geometry().bottom(), screen->height() - 6);
    EXPECT_EQ(draft->x(), rights->geometry().right() + 6);
}

TEST_F(ProfileContractPage, ThePageFillsForTheSkaterTheGoalieAndTheRetiredPlayer)
{
    // The retired player has only a signed renewal left (no organisation, so no rules for its details).
    profile->retired->AddContract();
    {
        Contract& next = profile->retired->Contracts.last();
        next.Status = CONTRACT_STATUS_NEXT;
        next.TeamId = profile->club2->id;
        // Only slot 0 gets a salary, which gives the single row expected in the RENEWED table
        // below.
        next.SetSalary(0, 0, 900'000);
    }
    const QString salaryHeader = profile->world.league->GetAbbreviation() + " Salary";

    struct Case
    {
        const char* name;
        int id;
        bool retired;
    };
    const Case cases[] = {{"skater", profile->skaterId, false},
                          {"goalie", profile->goalieId, false},
                          {"retired", profile->retiredId, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(c.id, c.retired);
        CPlayer* player = c.retired ? profile->retired : CPlayer::get(c.id);
        ASSERT_EQ(screen->player(), player);
        // For the retired player both the current contract and the rules are null, so the expected
        // texts are worked out without either.
        const Contract* current = c.retired ? nullptr : player->GetContract(false, true);
        const Contract* next = player->GetContract(true, false);
        const LeagueRules* rules = c.retired ? nullptr : this->rules();
        // The expected texts are calculated from the contracts, so the loop checks that they reach
        // the right labels. The skater's literal figures follow after it.
        const ContractDetailTexts now = currentContractDetails(player, current, rules);
        const ContractDetailTexts renewed = renewedContractDetails(player, next, rules);
        const BackgroundLabel* details = box(*screen, "CONTRACT DETAILS");
        const BackgroundLabel* renewal = box(*screen, "RENEWED CONTRACT DETAILS");
        EXPECT_EQ(caption(details, ""), now.salaryCaption);
        EXPECT_EQ(value(details, "AverageSalary", ""), now.salary);
        EXPECT_EQ(value(details, "Type", ""), now.type);
        EXPECT_EQ(value(renewal, "AverageSalary", "Re"), renewed.salary);
        EXPECT_EQ(value(renewal, "NTC", "Re"), renewed.noTrade);
        EXPECT_EQ(table(*screen, "YEAR")->topLevelItemCount(), contractSeasonRows(current).size());
        EXPECT_EQ(table(*screen, "RENEWED")->topLevelItemCount(), renewedSeasonRows(next).size());
        if (c.retired) {
            EXPECT_EQ(caption(details, ""), "Average Salary");
            EXPECT_EQ(value(details, "Length", ""), QString());
            // The one season of the renewal is 2021/22, the season after the 2020/21 in which the
            // skater's rows begin, and its 900,000 appears in both money columns.
            EXPECT_EQ(rows(table(*screen, "RENEWED")),
                      QStringList{"2021/22|" + profile->club2->GetAbbreviation() + "|" + moneyToString(900'000) + "|" +
                                  moneyToString(900'000)});
            EXPECT_EQ(table(*screen, "YEAR")->headerItem()->text(1), "Standard Salary");
        } else {
            // The salary column is headed with the league's abbreviation, in capitals in the
            // RENEWED table. Without an organisation the YEAR table falls back to "Standard
            // Salary", as checked above.
            EXPECT_EQ(table(*screen, "YEAR")->headerItem()->text(1), salaryHeader);
            EXPECT_EQ(table(*screen, "RENEWED")->headerItem()->text(2), salaryHeader.toUpper());
        }
    }

    // The skater's own figures: this season and next of his contract, both seasons of the renewal.
    auto screen = open(profile->skaterId, false);
    const BackgroundLabel* details = box(*screen, "CONTRACT DETAILS");
    EXPECT_EQ(caption(details, ""), "Average Salary");
    EXPECT_EQ(value(details, "Length", ""), "2 year(s)");
    EXPECT_EQ(value(details, "NTC", ""), "No");
    EXPECT_EQ(value(box(*screen, "RENEWED CONTRACT DETAILS"), "NTC", "Re"), "Yes");
    // The renewal pays the same in both of its seasons, so the average equals each of them:
    // (2,400,000 + 2,400,000) / 2 = 2,400,000.
    EXPECT_EQ(value(box(*screen, "RENEWED CONTRACT DETAILS"), "AverageSalary", "Re"), moneyToString(2'400'000));
    // Two rows fit the length of 2 years. The salary rises from 1,900,000 to 2,000,000, while the
    // last column stays at 250,000.
    EXPECT_EQ(rows(table(*screen, "YEAR")),
              (QStringList{"2020/21|" + moneyToString(1'900'000) + "|" + moneyToString(250'000),
                           "2021/22|" + moneyToString(2'000'000) + "|" + moneyToString(250'000)}));
    const QString club0 = profile->club0->GetAbbreviation();
    const QString renewal = moneyToString(2'400'000);
    EXPECT_EQ(rows(table(*screen, "RENEWED")),
              (QStringList{"2021/22|" + club0 + "|" + renewal + "|" + renewal,
                           "2022/23|" + club0 + "|" + renewal + "|" + renewal}));
    // A salary cap turns the first row into the cap hit.
    rules()->SalaryCap = 90'000'000;
    // The screen is open already, so the new cap shows only after this call. The details pointer
    // is used again afterwards, which means the update has to rewrite the existing labels and must
    // not replace the box.
    screen->updateScreen();
    EXPECT_EQ(caption(details, ""), "Cap Hit");
    EXPECT_EQ(caption(box(*screen, "RENEWED CONTRACT DETAILS"), "Re"), "Cap Hit");
}

TEST_F(ProfileContractPage, IdsThatNameNobodyLeaveTheBoxesEmpty)
{
    // Neither number belongs to a player. Each is tried once as an active and once as a retired
    // player, which makes four screens.
    for (int id : {-1, 99999}) {
        for (bool retired : {false, true}) {
            SCOPED_TRACE(id);
            auto screen = open(id, retired);
            EXPECT_EQ(screen->player(), nullptr);
            for (const char* title : {"CONTRACT DETAILS", "RENEWED CONTRACT DETAILS"}) {
                const BackgroundLabel* details = box(*screen, title);
                ASSERT_NE(details, nullptr);
                const QString suffix = QString(title).startsWith("RENEWED") ? QStringLiteral("Re") : QString();
                EXPECT_EQ(caption(details, suffix), "Average Salary");
                // The values have to be empty and not missing: value would return "<missing>" if a
                // label were gone, so the rows stay in place without text.
                for (const char* key : kDetailKeys)
                    EXPECT_EQ(value(details, key, suffix), QString()) << key;
            }
            for (const char* first : {"YEAR", "RENEWED", "LEAGUE", "DRAFT"})
                EXPECT_EQ(table(*screen, first)->topLevelItemCount(), 0) << first;
            // Without a player there is no league to name in the header, so it shows the general
            // wording.
            EXPECT_EQ(table(*screen, "YEAR")->headerItem()->text(1), "Standard Salary");
        }
    }
}

TEST_F(ProfileContractPage, RightsAndDraftRowsCarryTheKeysTheirClicksRead)
{
    CPlayer* skater = profile->skater;
    CLeague* league = profile->world.league;
    CLeague* second = profile->world.addLeague(2);
    second->m_sName = QStringLiteral("Alpine Junior League");
    // SetUp switched LeagueRights on only in the first league's rules. The added league is looked
    // up by its own rules index and gets the setting here.
    LeagueRules::get(second->GetRulesIndex())->LeagueRights = true;
    // Cleared first, so that exactly the two entries set below make up the table, whatever the
    // skater had before.
    skater->ClearLeagueRights();
    skater->SetLeagueRightsTeam(league->m_iId, profile->club1->id);
    skater->SetLeagueRightsTeam(second->m_iId, RIGHTS_RELEASED);

    auto* draft = new Draft;
    draft->SetName(QStringLiteral("Borealis Entry Draft"));
    // The draft row below begins with 0, the index of this draft in the list, so the draft has to
    // be the first one there. TearDown frees it.
    g_DraftList.append(draft);
    skater->ClearDraftHistory();
    skater->AddDraftHistoryRow();
    // The stored 1 and 33 count from zero and show as 2 and 34 in the table, while the year 2014
    // is shown as it is.
    const int32_t draftRow[CPlayer::kDraftHistoryColumns] = {0, 2014, 1, 3, profile->club2->id, 33, 0};
    for (int c = 0; c < CPlayer::kDraftHistoryColumns; ++c)
        skater->SetDraftRecordValue(0, c, draftRow[c]);

    auto screen = open(profile->skaterId, false);
    Table* rights = table(*screen, "LEAGUE");
    ASSERT_EQ(rights->topLevelItemCount(), 2);
    // Sorted by league name: the released rights in the junior league come first.
    EXPECT_EQ(rights->topLevelItem(0)->text(0), "Alpine Junior League");
    // Released rights belong to no club, so the row reads "All" and its key is -1 in place of a
    // club id.
    EXPECT_EQ(rights->topLevelItem(0)->text(1), "All");
    EXPECT_EQ(rights->topLevelItem(0)->text(kContractTeamIdColumn).toInt(), -1);
    EXPECT_EQ(rights->topLevelItem(1)->text(1), profile->club1->GetFullName(-1));
    // The key column holds the club's id, so a click can find the club without going by its
    // displayed name.
    EXPECT_EQ(rights->topLevelItem(1)->text(kContractTeamIdColumn).toInt(), profile->club1->id);

    Table* drafts = table(*screen, "DRAFT");
    ASSERT_EQ(drafts->topLevelItemCount(), 1);
    QTreeWidgetItem* row = drafts->topLevelItem(0);
    EXPECT_EQ(row->text(0), "Borealis Entry Draft");
    EXPECT_EQ(row->data(1, Qt::DisplayRole), QVariant(2014));
    EXPECT_EQ(row->data(2, Qt::DisplayRole), QVariant(2));
    EXPECT_EQ(row->data(3, Qt::DisplayRole), QVariant(34));
    EXPECT_EQ(row->text(4), profile->club2->GetAbbreviation());
    EXPECT_EQ(row->text(kContractTeamIdColumn).toInt(), profile->club2->id);
    // The draft's key is its index in g_DraftList, the same 0 that was stored in the history row.
    EXPECT_EQ(row->text(kContractDraftIdColumn).toInt(), 0);

    // A click on a club's rights opens that club's roster; the "All" row opens nothing.
    RecordingScreenNavigator navigator;
    // Club 0 is not the club of either row, so a click that switched the current team would show
    // in the check below.
    g_CurrentTeam = profile->club0->id;
    // The signal is emitted directly, so the test needs neither a mouse event nor a visible
    // window.
    emit rights->itemClicked(rights->topLevelItem(0), 0);
    EXPECT_TRUE(navigator.requests.isEmpty());
    EXPECT_EQ(g_CurrentTeam, profile->club0->id);
    emit rights->itemClicked(rights->topLevelItem(1), 0);
    // Comparing the whole list proves that the second click made exactly one request and that
    // nothing is left from the first.
    EXPECT_EQ(navigator.requests,
              (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).ofClub(profile->club1->id).inNationalView(false)}));
}

}  // namespace
