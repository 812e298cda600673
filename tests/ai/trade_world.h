// A small trading world for the trade AI tests: one senior league of computer clubs (a human club on request)
// with salary and fee levels, general managers, players on contracts, an open game database that keeps the
// news and letters, and a text engine whose categories answer "c<id>".
#pragma once

#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "support/news_texts.h"
#include "support/test_environment.h"
#include "world/leagues/draft.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace rkv_test {

inline QDate tradeWorldDate()
{
    return g_WorldState->current_date;
}

class TradeWorld
{
public:
    TradeWorld() : db(QStringLiteral("Trade.lg"))
    {
        g_PersonWorldServices.currentDate = &tradeWorldDate;
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        league = world.addLeague();
        league->m_iLeagueType = -1;
        league->m_sName = QStringLiteral("Test League");
        const int32_t levels[8] = {39000, 85000, 127500, 200000, 39000, 85000, 127500, 200000};
        std::copy(std::begin(levels), std::end(levels), league->m_iSalaryAnchors);
        rules = g_RulesList.last();
        rules->Trading = true;
        rules->TradingDeadline = false;
        rules->TransferDeadline = false;
        rules->TransfersInLeague = true;
        rules->TransfersOtherLeagues = true;
        rules->LeagueRights = true;
        rules->MaxForeignPlayers = 99;
        rules->SalaryCap = 0;
        rules->SalaryFloor = 0;
        rules->ActiveRoster = 0;
        loadTexts();
    }
    ~TradeWorld()
    {
        delete g_TextEngine;
        g_TextEngine = previousEngine;
        g_DATABASE = previousDatabase;
        g_PersonWorldServices.currentDate = nullptr;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        // Tryout players drawn during a test add their names to the name table.
        clearNameTable();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        g_CurrentManagerIndex = 0;
    }
    TradeWorld(const TradeWorld&) = delete;
    TradeWorld& operator=(const TradeWorld&) = delete;

    // A club of the league with its own general manager (Negotiating 0); a human club's manager is the
    // current manager.
    CTeam* addClub(bool human = false, const char* name = "Club")
    {
        CTeam* club = world.addTeam(league->m_iId);
        club->name = QStringLiteral("%1 %2").arg(QString::fromLatin1(name)).arg(club->id);
        club->humanTeam = human;
        club->playerBudget = 50000000;
        club->waiverClaims = QVector<int32_t>(CTeam::kWaiverClaimSlots, -1);
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = human;
        manager->negotiating = 0;
        g_PersonalList.append(manager);
        club->generalManagerId = manager->id;
        if (human)
            g_CurrentManagerIndex = manager->id;
        return club;
    }
    // A healthy, settled player of the club's organisation playing for it, on a standard contract of `years`
    // seasons at `salary`; his rights in the league are the club's.
    CPlayer* addPlayer(CTeam* club, int position, double ability, int age = 25, int32_t salary = 100000, int years = 2,
                       double potential = 0.0)
    {
        CPlayer* player = world.addPlayer(club->id, uint16_t(ability * 100));
        player->FranchiseId = club->id;
        player->Position = position;
        player->PositionRatings = QVector<uint16_t>(12, 0);
        player->PositionRatings[position * 2] = 50;
        player->Ability = ability;
        player->PotentialRating = potential;
        player->ScoutingError = 0;
        player->Aging = 20;
        player->happiness = 50;
        player->InjuryId = -1;
        player->birthDate = QDate(world.state.current_date.year() - age, 1, 1);
        player->RoleDate = world.state.current_date.addDays(-400);
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = club->id;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.Type = CONTRACT_TYPE_STANDARD;
        contract.CreatedDate = QDate(2019, 1, 1);
        for (int season = 0; season < years; ++season)
            contract.SetSalary(contract.CurrentSeason + season, 0, salary);
        player->SetLeagueRightsTeam(league->m_iId, club->id);
        club->franchiseRoster.append(player);
        return player;
    }
    // A draft of the league and pick tables for every club: `rounds` rounds of the next draft year.
    Draft* addDraft(int rounds = 3)
    {
        auto* draft = new Draft;
        draft->m_Date = world.state.current_date.addDays(150);
        g_DraftList.append(draft);
        league->m_iDraftIndex = g_DraftList.size() - 1;
        for (CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == league->m_iId) {
                team->draftPicks.clear();
                for (int round = 1; round <= rounds; ++round)
                    team->draftPicks << int16_t(2020) << int16_t(round) << int16_t(team->id);
                team->pickCount = uint16_t(rounds);
            }
        return draft;
    }
    // The messages of the open game.
    const QList<Message*>& messages() const { return db.m_lMessages; }

    ScopedProgramFolders folders;
    LeagueWorld world;
    DATABASE db;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;

private:
    void loadTexts()
    {
        ASSERT_TRUE(rkv_test::startNewsTextEngine(folders.folder(DUDA_CUST_DATA), previousEngine));
    }

    DATABASE* previousDatabase = nullptr;
    TextEngine* previousEngine = nullptr;
};

}  // namespace rkv_test
