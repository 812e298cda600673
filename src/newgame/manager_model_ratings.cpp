// ManagerModel: the fourteen ratings, the two point pools, the rating templates and the news subscriptions of the ratings page.
#include "newgame/manager_model.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QStringList>

// Rows must stand in the order of the ManagerRating values, because managerRatingInfo uses the
// value as an index. The flag after the key picks the point pool, true for the GM pool, and the
// two numbers after it are the lowest and highest value that lower and raise allow. Tactics alone
// runs from 11 to 16; the other ratings run from 0 to 13.
const QVector<ManagerRatingInfo>& managerRatingTable()
{
    using R = ManagerRating;
    static const QVector<ManagerRatingInfo> table = {
        {R::Negotiating, "Negotiating Skill", "_negotiating", true, 0, 13,
         "Your ability to convince players to sign for less money, and to get other general managers to agree to "
         "give you more for less in a trade."},
        {R::Discipline, "Discipline", "_discipline", true, 0, 13,
         "Your ability to maintain order and discipline on your team."},
        {R::SelfPreservation, "Self-Preservation", "_selfpreservation", true, 0, 13,
         "Your ability to convince your owner to be patient with you in circumsances that might jeopardize your "
         "job security.  A higher score will keep you working a little longer when you get into trouble."},
        {R::PlayerManagement, "Player Management", "_player_management", true, 0, 13,
         "Your ability to keep your players happy and co-operating with each other, particularly in difficult "
         "circumstances.  Affects changes to player morale.  <br>"},
        {R::CoachingGoalies, "Coaching Goalies", "_coach_g", false, 0, 13,
         "Your ability to help goaltenders on your team improve their ratings via training and practice. <br>"},
        {R::CoachingDefencemen, "Coaching Defencemen", "_coach_def", false, 0, 13,
         "Your ability to help defencemen on your team improve their ratings via training and practice. <br>"},
        {R::CoachingForwards, "Coaching Forwards", "_coach_for", false, 0, 13,
         "Your ability to help forwards on your team improve their ratings via training and practice. <br>"},
        {R::CoachingProspects, "Coaching Prospects", "_coach_pro", false, 0, 13,
         "Your ability to help young players (under age 24) on your team improve their ratings.  This is an "
         "additional effect beyond the positional coaching ratings - if you have a 22-year-old goalie, your "
         "Coaching Goalies and Coaching Prospects ratings will both affect his development. <br>"},
        {R::PhysicalTraining, "Physical Training", "_coach_phy_skills", false, 0, 13,
         "Your ability to help players improve their physical skills.  It's important to note that this not only "
         "affects the type of skills, like fighting, that are related to \"physical\" play, or things like "
         "stamina, but also (and even especially) skating-related skills like speed and acceleration. <br>"},
        {R::DefensiveTraining, "Defensive Training", "_coach_def_skills", false, 0, 13,
         "Your ability to help players improve their defensive skills, like their checking ability, defensive "
         "awareness, and positional play. <br>"},
        {R::OffensiveTraining, "Offensive Training", "_coach_for_skills", false, 0, 13,
         "Your ability to help players improve their offensive skills, like their shooting range and accuracy and "
         "their passing. <br>"},
        {R::Tactics, "Tactics", "_tactics_skills", false, 11, 16,
         "Your ability to successfully get the most out of the tactics your team employs, and out-coach your "
         "opposition.  This will influence your effectiveness with the tactics you choose. <br>"},
        {R::InGameTactics, "In-Game Tactics", "_ingame_tactics_skills", false, 0, 13,
         "Your ability to adjust your gameplan while a game is underway.  Determines how many changes you can make "
         "to player roles during a game. <br>"},
        {R::Motivation, "Player Motivation", "_motivation_skills", false, 0, 13,
         "Your ability to get players to perform to their maximum potential despite pressure or situations that "
         "may cause unhappiness. <br>"},
    };
    return table;
}

const ManagerRatingInfo& managerRatingInfo(ManagerRating rating)
{
    // The lookup is by position and does not compare the row's own rating field, so a row moved in
    // the table would silently hand out another rating's limits and pool.
    return managerRatingTable().at(static_cast<int>(rating));
}

// In each row the free points plus the four ratings come to 28: Custom has 12 + 4 * 4,
// Disciplinarian 0 + 7 + 11 + 6 + 4. A changed or added row needs the same sum, or one template
// would be worth more than another. Row order matters too, since applyGmTemplate takes the row's
// index.
const QVector<ManagerTemplate>& gmTemplates()
{
    // Ratings: Negotiating, Discipline, Self-Preservation, Player Management.
    static const QVector<ManagerTemplate> templates = {
        {"Custom", 12, {4, 4, 4, 4}, 3, 3, "Choose a set of ratings that describes your own approach."},
        {"Balanced", 0, {7, 7, 7, 7}, 3, 3, "Okay at everything, but not particualry good or bad at anything."},
        {"Disciplinarian", 0, {7, 11, 6, 4}, 2, 2,
         "Doesn't tolerate any misbehaviour from his team, a difficult player quickly gets sent elsewhere."},
        {"Easygoing", 0, {7, 3, 7, 11}, 4, 3,
         "Gets along well with everyone, but the reasons other GM's and players like him may not always be good "
         "for the team in the long run."},
        {"Negotiator", 0, {10, 4, 4, 10}, 3, 3,
         "Adept at dealing with both other GM's and players alike, but a little lax with the players and easy to "
         "blame then things go wrong."},
        {"Politician", 0, {5, 7, 11, 5}, 2, 4,
         "Interested primarily in keeping his job, possibly at the expense of the rest of the staff and his "
         "players."},
        {"Wheeler - Dealer", 0, {11, 5, 6, 6}, 4, 3,
         "Builds his team through active and creative player moves, but not always in ways that make his players "
         "or owner happy."},
    };
    return templates;
}

// Here free points plus the ten ratings come to 70 in each row: Custom has 20 + 9 * 4 + 14,
// Balanced 9 * 6 + 16. The tactics entry, eighth in the row, has to stay within 11 to 16 and the
// others within 0 to 13, because applying a template does not check the limits. Custom must remain
// at index 0, which applyCoachTemplate treats specially.
const QVector<ManagerTemplate>& coachTemplates()
{
    // Ratings in the order of the rating table: goalies, defencemen, forwards, prospects, physical, defensive
    // and offensive training, tactics, in-game tactics, motivation.
    static const QVector<ManagerTemplate> templates = {
        {"Custom", 20, {4, 4, 4, 4, 4, 4, 4, 14, 4, 4}, 3, 3, "Choose a set of ratings that describes your own approach."},
        {"Balanced", 0, {6, 6, 6, 6, 6, 6, 6, 16, 6, 6}, 3, 3, "Okay at everything, but not particualry good or bad at anything."},
        {"Defensive Tactician", 0, {6, 8, 4, 5, 4, 11, 3, 16, 8, 5}, 2, 3,
         "Tries to win by focusing on a good defensive gameplan aimed at shutting down his oppostion."},
        {"Fundamentals First", 0, {3, 6, 6, 7, 9, 8, 8, 12, 5, 6}, 2, 3,
         "Focuses on developing the simpler aspects of his players' games, rather than getting into complex "
         "tactical training."},
        {"Good with Kids", 0, {5, 6, 6, 9, 6, 6, 6, 13, 6, 7}, 3, 3,
         "Ideal for junior teams, he specializes in getting the most out of younger players."},
        {"Motivational Speaker", 0, {4, 5, 5, 8, 5, 6, 6, 12, 6, 13}, 4, 2,
         "Always gets the maximum effort out of his players, but details like tactics and skill development may "
         "go by the wayside."},
        {"Offensive Tactician", 0, {3, 5, 8, 5, 6, 3, 11, 16, 8, 5}, 4, 4,
         "Tries to win by focusing on a good offensive gameplan aimed at outgunning his opposition."},
        {"Old Defenceman", 0, {4, 11, 6, 5, 6, 7, 5, 14, 7, 5}, 2, 3,
         "A defenceman during his playing days and still tends to think like one, working best with defencemen "
         "and preferring a slightly more defensive approach."},
        {"Old Forward", 0, {4, 6, 10, 4, 7, 6, 7, 14, 7, 5}, 4, 3,
         "A forward during his playing days and still tends to think like one, working best with forwards and "
         "preferring a slighttly more offensive approach."},
        {"Old Goalie", 0, {12, 5, 4, 6, 4, 8, 4, 14, 7, 6}, 2, 2,
         "A goalie during his playing days and still tends to think like one, working best with goalies and "
         "preferring a more defensive approach."},
        {"Old - Time Hockey", 0, {4, 7, 7, 3, 8, 7, 6, 12, 7, 9}, 2, 4,
         "Passionately advocates a simple, tough physical style."},
        {"Players' Coach", 0, {5, 9, 9, 3, 6, 5, 6, 12, 10, 5}, 4, 3,
         "The players love his easygoing style, but the team's execution may suffer, and the freedom he allows "
         "may not be a good influence on impressionable younger players."},
        {"Professor", 0, {4, 5, 6, 6, 5, 6, 6, 16, 12, 4}, 3, 4,
         "Takes the academic approach to hockey, focusing on outsmarting the other coach - possibly at the "
         "expense of motivating his team."},
    };
    return templates;
}

// The words run from least to most offensive. The list is built on the first call and the same
// object is returned afterwards.
const QStringList& offensivePreferenceItems()
{
    static const QStringList items = {QStringLiteral("Very Defensive"), QStringLiteral("Defensive"),
                                      QStringLiteral("Balanced"), QStringLiteral("Offensive"),
                                      QStringLiteral("Very Offensive")};
    return items;
}

// This list starts at the strong end, from most to least physical, so a position here does not
// read in the same direction as one in the offensive list.
const QStringList& physicalPreferenceItems()
{
    static const QStringList items = {QStringLiteral("Very Physical"), QStringLiteral("Physical"),
                                      QStringLiteral("Balanced"), QStringLiteral("Non-Physical"),
                                      QStringLiteral("Very Non-Physical")};
    return items;
}

// The pointer leads straight into the manager's own record, so raise, lower and the templates
// change him at once, with no later commit step. It is null when there is no manager or the value
// is not a listed rating, and callers have to test for that. A new rating needs a case here as
// well as a table row.
uint16_t* ManagerModel::ratingField(ManagerRating rating) const
{
    CPersonal* p = manager();
    if (!p)
        return nullptr;
    switch (rating) {
    case ManagerRating::Negotiating: return &p->negotiating;
    case ManagerRating::Discipline: return &p->discipline;
    case ManagerRating::SelfPreservation: return &p->selfPreservation;
    case ManagerRating::PlayerManagement: return &p->playerManagement;
    case ManagerRating::CoachingGoalies: return &p->coachingGoalies;
    case ManagerRating::CoachingDefencemen: return &p->coachingDefense;
    case ManagerRating::CoachingForwards: return &p->coachingForwards;
    case ManagerRating::CoachingProspects: return &p->coachingProspects;
    case ManagerRating::PhysicalTraining: return &p->physicalTraining;
    case ManagerRating::DefensiveTraining: return &p->defensiveSkills;
    case ManagerRating::OffensiveTraining: return &p->offensiveSkills;
    case ManagerRating::Tactics: return &p->tactics;
    case ManagerRating::InGameTactics: return &p->ingameTactics;
    case ManagerRating::Motivation: return &p->motivation;
    }
    return nullptr;
}

// Without a manager the result is 0, which cannot be told apart from a real rating of 0.
uint16_t ManagerModel::rating(ManagerRating rating) const
{
    const uint16_t* field = ratingField(rating);
    return field ? *field : 0;
}

// Moves one point from the matching pool into the rating, so their sum stays the same. From the
// Custom GM template, with 12 points and Negotiating at 4, nine raises bring it to the maximum of
// 13 and leave 3 points. False means that nothing changed.
bool ManagerModel::raise(ManagerRating rating)
{
    const ManagerRatingInfo& info = managerRatingInfo(rating);
    // A reference, so that the decrement below reaches the model's own pool and not a copy.
    uint16_t& pool = info.gm ? gmPoints : coachPoints;
    uint16_t* field = ratingField(rating);
    // The pool is tested before it is decremented because it is unsigned: taking one from 0 would
    // wrap round to 65535.
    if (!field || pool == 0 || *field >= info.maximum)
        return false;
    --pool;
    ++*field;
    return true;
}

// The reverse of raise: the point goes back to the pool it would have come from. From the Custom
// coach template, Tactics can drop from 14 to 11, which turns 20 free points into 23; a fourth
// call returns false.
bool ManagerModel::lower(ManagerRating rating)
{
    const ManagerRatingInfo& info = managerRatingInfo(rating);
    uint16_t& pool = info.gm ? gmPoints : coachPoints;
    uint16_t* field = ratingField(rating);
    // Stopping at the minimum also keeps the unsigned rating from wrapping below 0.
    if (!field || *field <= info.minimum)
        return false;
    --*field;
    ++pool;
    return true;
}

// An index outside the table leaves everything as it was. Otherwise the pool and the four ratings
// are overwritten, not added to, so points moved by hand earlier are lost. Coach ratings and coach
// points are not touched.
void ManagerModel::applyGmTemplate(int index)
{
    const QVector<ManagerTemplate>& templates = gmTemplates();
    if (index < 0 || index >= templates.size())
        return;
    const ManagerTemplate& t = templates.at(index);
    gmTemplate = index;
    gmPoints = t.points;
    // The loop index serves both as the rating value and as the place in the template, which works
    // because the GM ratings come first in the enumeration. Without a manager the fields are
    // skipped, though the template index and the points have already been set.
    for (int i = 0; i < kGmRatingCount; ++i)
        if (uint16_t* field = ratingField(static_cast<ManagerRating>(i)))
            *field = t.ratings.at(i);
    const CPersonal* person = manager();
    // Only a manager with job 1 takes his playing preferences from a GM template; for other jobs
    // they stay as they are.
    if (person && person->job == 1) {
        offensivePreference = t.offensivePreference;
        physicalPreference = t.physicalPreference;
    }
}

// Works like applyGmTemplate on the coach's side: it replaces the coach pool and the ratings after
// the GM ones, and ignores an index outside the table.
void ManagerModel::applyCoachTemplate(int index)
{
    const QVector<ManagerTemplate>& templates = coachTemplates();
    if (index < 0 || index >= templates.size())
        return;
    const ManagerTemplate& t = templates.at(index);
    coachTemplate = index;
    coachPoints = t.points;
    // Coach ratings follow the GM ratings in the enumeration while the template counts from 0,
    // hence the subtraction. Tactics has value 11, so with four GM ratings it reads entry 7, which
    // is 14 in Custom.
    for (int i = kGmRatingCount; i < kManagerRatingCount; ++i)
        if (uint16_t* field = ratingField(static_cast<ManagerRating>(i)))
            *field = t.ratings.at(i - kGmRatingCount);
    const CPersonal* person = manager();
    // A coach template sets the preferences of a manager who also coaches; "Custom" those of a pure GM.
    const int job = person ? person->job : -1;
    // With job 0, Custom leaves the preferences alone and the other templates set them; with job 1
    // it is the other way round. For job 1 the later call therefore decides: Disciplinarian sets 2
    // and 2, and applying the Custom coach template afterwards makes them 3 and 3. Without a
    // manager the job is -1 and neither case matches.
    if ((index != 0 && job == 0) || (index == 0 && job == 1)) {
        offensivePreference = t.offensivePreference;
        physicalPreference = t.physicalPreference;
    }
}

// Adds subscriptions without clearing those already held, unlike writeNewsRows, which starts from
// an empty list.
void ManagerModel::subscribeNews()
{
    CPersonal* person = manager();
    if (!person)
        return;
    // One entry for each of the eight categories that newsRows reads back.
    const bool all[8] = {true, true, true, true, true, true, true, true};
    const CTeam* team = CTeam::get(newJobTeam(*person));
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    if (team)
        person->AddTeamSubscription(team->id, all);
    // A league is found only through a club, so team is not null in this branch. A manager without
    // a club, or whose club's league cannot be found, is subscribed to league 0 instead; in the
    // second case he keeps the club subscription too.
    if (league)
        person->AddLeagueSubscription(team->GetLeagueId(), all);
    else
        person->AddLeagueSubscription(0, all);
}
