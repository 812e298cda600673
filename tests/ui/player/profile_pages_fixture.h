// The profile pages' test set-ups: the profile world, a host window of a real size and a screen built on a page for
// a player id, with the connection guard on.
#pragma once

#include "app/navigation/app_globals.h"
#include "support/profile_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/player/player_info_screen.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace rkv_test {

class ProfilePagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = {g_ContentX, g_ContentY, g_UpperAreaHeight};
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 110;
        host.setGeometry(0, 0, 1440, 900);
        fx.club0->humanTeam = true;
    }
    void TearDown() override
    {
        screen.reset();
        for (CPlayer* player : {fx.skater, fx.goalie, fx.retired}) {
            qDeleteAll(player->ScoutReports);
            player->ScoutReports.clear();
        }
        g_ContentX = m_saved[0];
        g_ContentY = m_saved[1];
        g_UpperAreaHeight = m_saved[2];
    }
    PlayerInfoScreen* open(int playerId, bool retired, int page)
    {
        screen.reset();
        g_SelectedPlayerId = playerId;
        screen = std::make_unique<PlayerInfoScreen>(&host, retired, page);
        return screen.get();
    }
    // The manager's club's report on the player, with the error it sees him through.
    ScoutReport* scout(CPlayer* player, double error, uint16_t level = 2)
    {
        auto* report = new ScoutReport;
        report->teamId = fx.club0->id;
        report->level = level;
        report->abilityError = error;
        player->ScoutReports.append(report);
        return report;
    }
    QLabel* label(const QString& name) const { return screen->findChild<QLabel*>(name); }
    // Shown when its page is: not hidden itself nor below a hidden box of the screen.
    bool shown(const QWidget* widget) const { return widget && widget->isVisibleTo(screen.get()); }

    ConnectionGuard guard;
    ProfileWorld fx;
    QWidget host;
    std::unique_ptr<PlayerInfoScreen> screen;

private:
    std::array<int, 3> m_saved{};
};

// One page in a host window of 1440x900, on a profile world made anew for each test, with the shell's state reset
// around it.
class ProfilePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetShellState();
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 0;
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1440, 900);
        profile = std::make_unique<ProfileWorld>();
    }
    void TearDown() override
    {
        host.reset();
        profile.reset();
        resetShellState();
    }
    std::unique_ptr<PlayerInfoScreen> openPage(int playerId, bool retired, int page)
    {
        g_SelectedPlayerId = playerId;
        return std::make_unique<PlayerInfoScreen>(host.get(), retired, page);
    }

    ConnectionGuard guard;
    std::unique_ptr<ProfileWorld> profile;
    std::unique_ptr<QWidget> host;
};

}  // namespace rkv_test
