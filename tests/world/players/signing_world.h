// A league with a computer club, a human-run club and a third club, an open game that delivers news and letters
// to the human manager (subscribed to the league and its clubs), and free agents to sign: for the signing and
// offer tests.
#pragma once

#include "database/concern_table.h"
#include "world/concern.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "support/test_environment.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/news_subscription.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <vector>

namespace rkv_test {

// Sets up a small playable league in the program's globals for the life of one object. The
// constructor saves the current database, manager index and text engine, puts its own in their
// place, and then fills the world, the clubs, the manager and his subscriptions in that order. A
// test adds a player with one of the helpers, may hang an offer on him with addOffer, and reads
// the outcome through inboxCount. The destructor puts the saved values back and empties the lists
// filled here, so two such objects have to be nested, not overlapped.
class SigningWorld
{
public:
    // Static, so that its address can be handed to g_PersonWorldServices without an object. It
    // reads the date at each call, so a test that moves current_date is followed.
    static QDate worldDate() { return g_WorldState->current_date; }

    SigningWorld() : db(QStringLiteral("Signing.lg"))
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        previousManager = g_CurrentManagerIndex;
        // The table is built here only if nobody has filled it yet. ownsConcerns remembers that,
        // so the destructor leaves a table it found in place.
        if (g_ConcernList.isEmpty()) {
            CreateConcernTable();
            ownsConcerns = true;
        }
        g_PersonWorldServices.currentDate = &worldDate;
        // Ages follow from this date: a free agent born on 1 March 1992 is 28, a roster player
        // born on 1 January 1990 is 30.
        world.state.current_date = QDate(2020, 7, 1);
        world.state.current_year = 2020;

        league = world.addLeague();
        league->m_dLevel = 1.0;
        league->m_nSeasonPhase = SEASON_OFFSEASON;
        league->m_iSalaryAnchors[0] = 550000;
        league->m_iSalaryAnchors[1] = 2200000;
        league->m_iSalaryAnchors[2] = 5500000;
        league->m_iSalaryAnchors[3] = 8700000;
        // Borrowed from g_RulesList, so the changes below alter the rules the league itself uses.
        rules = g_RulesList.at(league->GetRulesIndex());
        rules->MinimumSalary = 500000;
        rules->SalaryCap = 80000000;
        rules->FreeAgents = true;
        rules->LeagueRights = true;
        rules->Trading = false;
        rules->DressedList = 99;
        rules->ActiveRoster = 40;
        rules->PlayerProtectedList = 0;
        computerClub = world.addTeam(league->GetId());
        humanClub = world.addTeam(league->GetId());
        thirdClub = world.addTeam(league->GetId());
        for (CTeam* club : {computerClub, humanClub, thirdClub})
            club->name = QStringLiteral("Club %1").arg(club->id);

        // Handed to g_PersonalList, whose entries the destructor deletes; the member is a plain
        // pointer to the same object.
        manager = new CPersonal;
        manager->id = 0;
        manager->job = JOB_GM_HEAD_COACH;
        manager->humanManager = true;
        manager->teamId = humanClub->id;
        g_PersonalList.append(manager);
        humanClub->generalManagerId = manager->id;
        g_CurrentManagerIndex = manager->id;
        // One set of flags serves the league and all three clubs, with every category on.
        bool all[NewsSubscription::kCategoryCount];
        std::fill(std::begin(all), std::end(all), true);
        manager->leagueSubscriptions.append(new NewsSubscription(league->GetId(), all));
        for (CTeam* club : {computerClub, humanClub, thirdClub})
            manager->teamSubscriptions.append(new NewsSubscription(club->id, all));

        // The folder is made first because QFile::copy creates no directories, and the text must
        // be in place before Load runs.
        const QString folder = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
        QDir().mkpath(folder);
        QFile::copy(ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/text/english.xml"),
                    folder + QStringLiteral("/english.xml"));
        previousEngine = g_TextEngine;
        g_TextEngine = new TextEngine;
        TextEngine::SetTracePrefixEnabled(false);
        // Kept as a member because a constructor can't return the result.
        engineLoaded = g_TextEngine->Load();
    }
    ~SigningWorld()
    {
        delete g_TextEngine;
        g_TextEngine = previousEngine;
        // db is a member and dies after this body, so the global must let go of it here.
        g_DATABASE = previousDatabase;
        g_CurrentManagerIndex = previousManager;
        g_PersonWorldServices.currentDate = nullptr;
        // qDeleteAll frees the objects but leaves their pointers in the list, hence the clear
        // after it.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        // Tryout players the computer clubs create while placing new signings draw names into the table.
        clearNameTable();
        if (ownsConcerns) {
            qDeleteAll(g_ConcernList);
            g_ConcernList.clear();
        }
    }
    // The globals hold addresses inside this object, such as that of db, which a copy would not
    // take over.
    SigningWorld(const SigningWorld&) = delete;
    SigningWorld& operator=(const SigningWorld&) = delete;

    // An unattached skater of 28 with the given ability, asking 1,000,000 in the league.
    CPlayer* addFreeAgent(double ability)
    {
        CPlayer* player = world.addPlayer(-1);
        player->FranchiseId = -1;
        player->Ability = ability;
        player->PotentialRating = ability;
        player->Position = POSITION_CENTRE;
        player->SetPositionRating(POSITION_CENTRE, 0, 60);
        player->birthDate = QDate(1992, 3, 1);
        player->Adaptability = 20;
        player->AcceptsTwoWay = true;
        player->AskingSalaries = QList<int32_t>{1000000};
        return player;
    }
    // A player of the club's organisation who plays for it, wearing the number.
    CPlayer* addRosterPlayer(CTeam* club, uint16_t number, double ability)
    {
        CPlayer* player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        player->Ability = ability;
        player->Position = POSITION_LEFT_DEFENCE;
        player->SetPositionRating(POSITION_LEFT_DEFENCE, 0, 60);
        player->birthDate = QDate(1990, 1, 1);
        player->JerseyNumber = number;
        // Both lists get the same pointer. The second has to agree with the defence position set
        // above.
        club->franchiseRoster.append(player);
        club->rosterDefencemen.append(player);
        return player;
    }
    // An open offer of the club: salary per season for the years, the wished length equal to it.
    Contract& addOffer(CPlayer* player, CTeam* club, int32_t salary, int years, int32_t daysUntilAnswer)
    {
        Contract offer;
        offer.TeamId = club->id;
        // The size before the append is the place the offer will take: 0 for a player's first.
        offer.Index = player->Contracts.size();
        offer.Status = CONTRACT_STATUS_OFFER;
        offer.WillSign = true;
        offer.MajorRole = 2;
        for (int slot = 0; slot < years; ++slot) {
            offer.SetSalary(slot, 0, salary);
            offer.SetSalary(slot, 1, salary);
        }
        offer.Demand = salary;
        offer.DemandedYears = uint16_t(years);
        offer.DaysUntilAnswer = daysUntilAnswer;
        // The list keeps a copy, so the reference returned is to that copy and not to the local.
        // Another append to the same player's contracts may invalidate it.
        player->Contracts.append(offer);
        // Counts one season and not the whole term: three years at 1,000,000 add 1,000,000.
        club->offeredMoneySum += salary;
        return player->Contracts.last();
    }

    // The messages of a text category (the body's) that reached the human manager's inbox.
    int inboxCount(int32_t textId) const
    {
        // Counts links rather than messages, so a message linked twice to the manager counts
        // twice. Null entries in both lists are skipped.
        int count = 0;
        for (const Message* m : db.m_lMessages)
            if (m && m->textId == textId)
                for (const MessageLink* link : db.m_lMessageLinks)
                    if (link && link->messageId == m->id && link->personId == manager->id)
                        ++count;
        return count;
    }

    // Members are destroyed in reverse order, so the database and the world go before the folders
    // they were set up with.
    ScopedProgramFolders folders;
    LeagueWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    TextEngine* previousEngine = nullptr;
    int32_t previousManager = -1;
    bool engineLoaded = false;
    bool ownsConcerns = false;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* computerClub = nullptr;
    CTeam* humanClub = nullptr;
    CTeam* thirdClub = nullptr;
    CPersonal* manager = nullptr;
};

}  // namespace rkv_test
