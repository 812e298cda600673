// The jersey number choices: a player whose number a teammate wears, an unofficially retired number that costs fan
// loyalty and loses its honour, an officially retired number that is never given, and the answers to requests for
// another number.
#include "commands/jersey_numbers.h"

#include "app/dialogs/jersey_number_choices.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One club in one league, with players whose names follow the order in which a test creates them:
// the first is Tom Abel, the second Tom Berg, the third Tom Cole. The expected texts spell these
// names out, so adding or moving a player() call in a test changes who is who.
struct JerseyWorld
{
    rkv_test::LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    // Players keep pointers to these entries, so the vector gets its full size here and must not
    // grow or shrink afterwards; a reallocation would leave the names already handed out dangling.
    std::vector<NameEntry> names = std::vector<NameEntry>(8);
    NameEntry first;
    int used = 0;

    JerseyWorld()
    {
        league = world.addLeague(10);
        club = world.addTeam(league->m_iId);
        first.name = QStringLiteral("Tom");
        const char* lastNames[] = {"Abel", "Berg", "Cole", "Dahl", "Ekman", "Frost", "Gray", "Holm"};
        for (size_t i = 0; i < names.size(); ++i)
            names[i].name = QString::fromLatin1(lastNames[i]);
    }
    // A `number` of 0 makes a player without a jersey number, which is what puts him among the
    // pending ones. The birth date lies ten days further back than the age in years, so he has
    // already reached that age on the world's current date.
    CPlayer* player(uint16_t number, uint16_t preferred, int age = 25)
    {
        CPlayer* p = world.addPlayer(club->id);
        p->Position = POSITION_CENTRE;
        p->JerseyNumber = number;
        p->PreferredNumber = preferred;
        p->birthDate = world.state.current_date.addYears(-age).addDays(-10);
        p->Professionalism = 10;
        p->Greed = 10;
        p->Ability = 5.0;
        p->firstName = &first;
        // The counter wraps after eight players: a ninth would be called Abel again and the texts
        // could no longer tell the two apart.
        p->lastName = &names[size_t(used++ % 8)];
        return p;
    }
};

// Abel wants 19, which Berg wears. Berg prefers 27 and nobody has it, so he moves there by himself
// and nobody has to choose for him.
TEST(JerseyNumbers, ATeammateWearingTheNumberGivesItUpAndTakesHisPreferredOne)
{
    JerseyWorld w;
    CPlayer* newcomer = w.player(0, 19, 30);
    CPlayer* holder = w.player(19, 27, 22);
    CPlayer* later = w.player(0, 44);
    w.player(5, 5);  // 5 is worn
    w.club->retiredNumbers = {RetiredNumber{2010, 9, RetiredNumber::Retired, -1}};

    // Besides listing the club's players with number 0, this call fills in their NumberProposal,
    // which player() leaves alone. It has to run before the view is built, because the view takes
    // the desired number from the proposal.
    const QList<CPlayer*> pending = playersWithoutNumber(*w.club);
    ASSERT_EQ(pending, (QList<CPlayer*>{newcomer, later}));
    ASSERT_EQ(newcomer->NumberProposal, 19);
    ASSERT_EQ(later->NumberProposal, 44);
    // The view deals with one player at a time, the first of the pending list; the others matter
    // only through the numbers they are waiting for, such as 44 here.
    AssignNumberView view = assignNumberView(*w.club, pending);
    EXPECT_EQ(view.player, newcomer);
    EXPECT_EQ(view.holder, holder);
    EXPECT_TRUE(view.offersDesired);
    EXPECT_TRUE(view.hint.startsWith(QStringLiteral("Please choose a number for Tom Abel. He would prefer number 19.")));
    EXPECT_TRUE(view.hint.contains(QStringLiteral("This number already belongs to Tom Berg.  If you give it to Tom Abel, "
                                                  "Tom Berg may get upset.")));
    // Neither the desired, a worn, a retired nor a later newcomer's number is among the others.
    for (uint16_t taken : {19, 5, 9, 44})
        EXPECT_FALSE(view.otherNumbers.contains(taken)) << taken;
    // Berg's preference alone reserves nothing: 27 stays on offer because nobody wears it or is
    // waiting for it.
    EXPECT_TRUE(view.otherNumbers.contains(27));
    EXPECT_FALSE(mayAssignNumber(*w.club, view, pending, 9));
    EXPECT_TRUE(mayAssignNumber(*w.club, view, pending, 19));

    // The caller writes the number first and then asks for the reaction. For a moment two players
    // wear 19; the view, built before the change, still knows Berg as the holder, and
    // reactToNumber() moves him away.
    newcomer->JerseyNumber = 19;
    const AssignReaction reaction = reactToNumber(*w.club, view, pending, nullptr);
    EXPECT_TRUE(reaction.text.startsWith(QStringLiteral("He is happy to receive his chosen number.<br>You have given "
                                                        "Tom Berg's number to Tom Abel.")));
    EXPECT_TRUE(reaction.text.contains(QStringLiteral("Since you've taken his old number away, Berg has insisted that "
                                                      "he be given number 27.")));
    EXPECT_FALSE(reaction.holderChooses);
    EXPECT_EQ(holder->JerseyNumber, 27);
    EXPECT_EQ(newcomer->JerseyNumber, 19);
}

// The holder wears 19 and also prefers 19, so once it is given away he has no number to fall back
// on. He is left without one and the caller receives a list to choose from.
TEST(JerseyNumbers, AHolderWhosePreferredNumberIsTakenChoosesFromTheFreeOnes)
{
    JerseyWorld w;
    CPlayer* newcomer = w.player(0, 19);
    CPlayer* holder = w.player(19, 19);
    w.player(2, 2);
    const QList<CPlayer*> pending = playersWithoutNumber(*w.club);
    AssignNumberView view = assignNumberView(*w.club, pending);
    newcomer->JerseyNumber = 19;
    const AssignReaction reaction = reactToNumber(*w.club, view, pending, nullptr);
    // His own preferred number taken away: he is very unhappy whatever the draw.
    EXPECT_TRUE(reaction.text.contains(QStringLiteral("Your assistants report that Berg is very unhappy")));
    EXPECT_TRUE(reaction.holderChooses);
    // 0 is again the mark of a player without a number; he keeps it until one of holderNumbers is
    // given to him.
    EXPECT_EQ(holder->JerseyNumber, 0);
    EXPECT_FALSE(reaction.holderNumbers.contains(19));
    EXPECT_FALSE(reaction.holderNumbers.contains(2));
    EXPECT_TRUE(reaction.holderNumbers.contains(1));
}

// Number 12 carries two honours. Unlike a Retired entry, an Honoured one does not block the
// number: it can be given, but the fans react and both entries stop counting.
TEST(JerseyNumbers, AnUnofficiallyRetiredNumberCostsFanLoyaltyAndLosesItsHonour)
{
    JerseyWorld w;
    CPlayer* legend = w.player(0, 0);
    // With no club he is not among the pending players, yet his id still leads to his name. The
    // second honour, with person -77, adds no name, so honouredNames holds Tom Abel alone.
    legend->teamId = -1;  // long gone from the club
    CPlayer* newcomer = w.player(0, 12);
    w.club->retiredNumbers = {RetiredNumber{2011, 12, RetiredNumber::Honoured, RetiredNumber::PersonOfActivePlayer(legend->id)},
                              RetiredNumber{2012, 12, RetiredNumber::Honoured, -77}};
    // Starting one step above the lowest value shows the floor: the first loss takes 1 to 0 and
    // the second must leave it there.
    w.club->fans = 1;
    CPersonal manager;
    manager.selfPreservation = 0;
    const QList<CPlayer*> pending = playersWithoutNumber(*w.club);
    // An honoured number is proposed when nothing better is free; here it is his preferred one.
    newcomer->NumberProposal = 12;
    AssignNumberView view = assignNumberView(*w.club, pending);
    EXPECT_TRUE(view.unofficiallyRetired);
    EXPECT_TRUE(view.offersDesired);
    EXPECT_EQ(view.honouredNames, QStringLiteral("Tom Abel"));
    EXPECT_TRUE(view.hint.contains(QStringLiteral("it isn't normally assigned to players in honour of Tom Abel. If you "
                                                  "give it to Tom Berg,")));
    newcomer->JerseyNumber = 12;
    const AssignReaction reaction = reactToNumber(*w.club, view, pending, &manager);
    EXPECT_TRUE(reaction.text.contains(QStringLiteral("The fans have expressed their outrage")));
    EXPECT_TRUE(reaction.text.contains(QStringLiteral("Your owner is not pleased")));
    EXPECT_EQ(w.club->fans, 0);  // lowered twice, never below "Disloyal"
    // Checked after the reaction: had one of the two entries for 12 survived, the number would
    // still count as unofficially retired.
    EXPECT_FALSE(w.club->IsNumberUnofficiallyRetired(12));
    EXPECT_EQ(newcomer->JerseyNumber, 12);
}

// A Retired entry overrules even the player's own wish. The proposal is forced to 9 by hand to
// reach a state the collector does not produce itself.
TEST(JerseyNumbers, AnOfficiallyRetiredNumberIsNeverGiven)
{
    JerseyWorld w;
    CPlayer* newcomer = w.player(0, 9);
    w.club->retiredNumbers = {RetiredNumber{2010, 9, RetiredNumber::Retired, -1}};
    const QList<CPlayer*> pending = playersWithoutNumber(*w.club);
    EXPECT_NE(newcomer->NumberProposal, 9);  // the collector never proposes it
    newcomer->NumberProposal = 9;            // a request kept from before the number was retired
    const AssignNumberView view = assignNumberView(*w.club, pending);
    EXPECT_TRUE(view.retired);
    EXPECT_FALSE(view.offersDesired);
    EXPECT_FALSE(view.hint.contains(QStringLiteral("He would prefer")));
    EXPECT_FALSE(view.otherNumbers.contains(9));
    // The final check refuses 9 on its own account, so a caller that passes the number without
    // looking at the offered list is stopped as well.
    EXPECT_FALSE(mayAssignNumber(*w.club, view, pending, 9));
}

// Here the players already wear a number and ask for another. Four cases run side by side:
// granted, overtaken by a teammate, refused, and a wish for a retired number.
TEST(JerseyNumbers, NumberRequestsAreAnsweredOnceAndNeverWithAnUnavailableNumber)
{
    JerseyWorld w;
    CPlayer* asks = w.player(71, 17);
    asks->NumberProposal = 17;
    asks->Greed = 20;
    CPlayer* late = w.player(72, 18);
    late->NumberProposal = 18;
    CPlayer* refused = w.player(73, 19);
    refused->NumberProposal = 19;
    CPlayer* retiredAsk = w.player(74, 9);
    retiredAsk->NumberProposal = 9;
    w.club->retiredNumbers = {RetiredNumber{2010, 9, RetiredNumber::Retired, -1}};
    // The wish for the retired 9 is left out of the list, so the manager is not even asked about
    // it.
    EXPECT_EQ(numberChangeRequests(*w.club), (QList<CPlayer*>{asks, late, refused}));
    EXPECT_EQ(numberChangeQuestion(*asks), QStringLiteral("Tom Abel would like to change his number to 17. Do you agree?"));

    // Seeding and reloading the shared generator makes any draws that follow the same on every
    // run, whatever tests ran before.
    g_Random.seed(64);
    g_Random.reload();
    agreeToNumberChange(*w.club, *asks);
    EXPECT_EQ(asks->JerseyNumber, 17);
    EXPECT_EQ(asks->Greed, 20);  // never above 20
    w.player(18, 0);            // someone took 18 meanwhile
    // Availability is checked again at the moment of agreement. The request was valid when listed,
    // but 18 is worn by now, so the player keeps 72 in spite of the yes.
    agreeToNumberChange(*w.club, *late);
    EXPECT_EQ(late->JerseyNumber, 72);
    refuseNumberChange(*refused);
    EXPECT_EQ(refused->JerseyNumber, 73);
    // Called directly for a request that the list hides: agreeing still does not give out a
    // retired number, and 74 stays.
    agreeToNumberChange(*w.club, *retiredAsk);
    EXPECT_EQ(retiredAsk->JerseyNumber, 74);
    EXPECT_TRUE(numberChangeRequests(*w.club).isEmpty());
}

// A refusal is as valid an answer as an agreement, so both return ok. Both also set the proposal
// to 0, which keeps the same request from coming up again.
TEST(JerseyNumbers, TheNumberCommandsAnswerARequestAndRefuseAReactionWithoutAPlayer)
{
    JerseyWorld w;
    CPlayer* asks = w.player(71, 17);
    asks->NumberProposal = 17;
    EXPECT_TRUE(commands::answerNumberRequest(*w.club, *asks, true).ok);
    EXPECT_EQ(asks->JerseyNumber, 17);
    EXPECT_EQ(asks->NumberProposal, 0);
    CPlayer* refused = w.player(73, 19);
    refused->NumberProposal = 19;
    EXPECT_TRUE(commands::answerNumberRequest(*w.club, *refused, false).ok);
    EXPECT_EQ(refused->JerseyNumber, 73);
    EXPECT_EQ(refused->NumberProposal, 0);

    AssignNumberView nobody;
    AssignReaction reaction;
    // Without a player in the view the command fails with a reason, and the reaction passed in for
    // the result keeps its empty text.
    const CommandResult none = commands::reactToGivenNumber(*w.club, nobody, {}, nullptr, &reaction);
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.reason.isEmpty());
    EXPECT_TRUE(reaction.text.isEmpty());
}

}  // namespace
