// The player table's rating, contract and training views on the X server, in the skin, at the two window sizes:
// their pictures and the structural layout check.
#include "ui/tables/player_table_pictures.h"
#include "world/teams/scout_report.h"

namespace {

// Adds nothing to its base, from which roster, club and picture() come; a type of its own gives
// these tests a suite name of their own.
class PlayerTableProfileOnX : public rkv_test::PlayerTablePictures
{
};

}  // namespace

TEST_F(PlayerTableProfileOnX, RatingsContractAndTrainingOfARoster)
{
    for (int i = 0; i < roster.size(); ++i) {
        CPlayer* player = roster.at(i);
        // The list holds raw pointers, so the reports are freed before clear() drops them.
        qDeleteAll(player->ScoutReports);
        player->ScoutReports.clear();
        // Indexes 2, 5, 8 and so on stop here, so they also keep their training flags and contract
        // as they were.
        if (i % 3 == 2)
            continue;  // not scouted: dashes
        auto* report = new ScoutReport;
        report->teamId = club->GetId();
        report->reliable = true;
        player->ScoutReports.append(report);
        // The index spreads the marks: player 4 gets training flag 4 and a no-trade clause, player
        // 6 gets flag 1 and no clause.
        player->Training.FirstFlags[i % 5] = true;
        player->Contracts.first().NoTradeClause = i % 4 == 0;
    }

    const struct {
        int kind;
        const char* name;
    } views[] = {{PLAYER_TABLE_SKATER_RATINGS, "ratings"},
                 {PLAYER_TABLE_CONTRACT, "contract"},
                 {PLAYER_TABLE_TRAINING, "training"}};
    for (const auto& view : views) {
        for (const QSize& size : {QSize(1440, 900), QSize(1280, 768)}) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3")
                             .arg(QLatin1String(view.name))
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString());
            picture(view.kind, size,
                    QStringLiteral("player_table_%1_%2x%3.png")
                        .arg(QLatin1String(view.name))
                        .arg(size.width())
                        .arg(size.height()));
        }
    }
}
