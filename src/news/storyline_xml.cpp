// The storyline XML reader: storylines, roles, articles and effects from the files of the "storylines" folder.
#include "news/storyline_xml.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "news/storyline.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QXmlStreamReader>

#include <memory>
#include <vector>

namespace {

// Condition groups; a role type, the STORYLINE element and the ARTICLE element each accept some of them.
enum ConditionGroup : uint32_t {
    // Reads storyline XML files into the engine. StorylineXmlReader walks one document token by
    // token and gathers storylines and event chances in a FileContent, so a damaged file leaves
    // the engine's storylines and chances untouched. readStorylineXmlFile then merges that
    // content: a storyline whose id is already loaded is extended, another is handed over. Two
    // name tables translate attribute and event names into the codes that the condition checks and
    // TriggerEvent compare, and the group bits below decide which element may carry which
    // condition. Unknown attribute names are traced and skipped. Folder import runs the files in
    // name order, which settles what counts as the later definition.
    CG_ONCE = 1u << 0,
    // Next to the usage interval this group holds the world date conditions; a STORYLINE and an
    // ARTICLE element accept it, the named role types do not.
    CG_INTERVAL = 1u << 1,
    CG_LEAGUE = 1u << 2,
    CG_PERSON = 1u << 3,
    CG_PLAYER = 1u << 4,
    CG_COACH = 1u << 5,
    CG_TEAM = 1u << 6,
    CG_OWNER = 1u << 7,
    // Among the roles, owners, managers, coaches, scouts and doctors accept this group; players do
    // not and take CG_PERSON and CG_PLAYER instead.
    CG_PERSONNEL = 1u << 8,
};

struct ConditionName {
    const char* name;
    int32_t code;
    // A single group bit per name; storylineConditionCode tests it against the bits the context
    // accepts.
    uint32_t group;
};

struct EventName {
    const char* name;
    int32_t code;
};

// The names are written in lower case because the lookup lowers the attribute name first. The code
// is what ends up in a StorylineCondition, where TriggerEvent tests 79 and 80 by number, so codes
// must stay fixed while the order of the rows is free. Code 0 must not be used: it is the answer
// for an unknown name.
const ConditionName kConditionNames[] = {
    {"storyline_happens_only_once", 79, CG_ONCE},
    {"min_usage_interval_days", 80, CG_INTERVAL},
    {"world_year_min", 7, CG_INTERVAL},
    {"world_year_max", 8, CG_INTERVAL},
    {"world_year", 9, CG_INTERVAL},
    {"world_month_min", 10, CG_INTERVAL},
    {"world_month_max", 11, CG_INTERVAL},
    {"world_month", 12, CG_INTERVAL},
    {"world_date_min", 13, CG_INTERVAL},
    {"world_date_max", 14, CG_INTERVAL},
    {"world_date", 15, CG_INTERVAL},
    {"world_day_of_week", 81, CG_INTERVAL},
    {"only_in_season", 1, CG_LEAGUE},
    {"only_in_offseason", 2, CG_LEAGUE},
    {"only_in_spring", 3, CG_LEAGUE},
    {"not_in_season", 188, CG_LEAGUE},
    {"not_in_offseason", 190, CG_LEAGUE},
    {"not_in_spring", 189, CG_LEAGUE},
    {"league_year_min", 4, CG_LEAGUE},
    {"league_year_max", 5, CG_LEAGUE},
    {"league_year", 6, CG_LEAGUE},
    {"is_minor_league", 16, CG_LEAGUE},
    {"league_level", 17, CG_LEAGUE},
    {"league_nation_id", 91, CG_LEAGUE},
    {"league_days_after_allstar_game_min", 92, CG_LEAGUE},
    {"league_days_after_allstar_game_max", 93, CG_LEAGUE},
    {"league_days_until_trading_deadline_min", 94, CG_LEAGUE},
    {"league_days_until_trading_deadline_max", 95, CG_LEAGUE},
    {"league_pct_schedule_completed_min", 96, CG_LEAGUE},
    {"league_pct_schedule_completed_max", 97, CG_LEAGUE},
    {"league_supports_injuries", 204, CG_LEAGUE},
    {"league_supports_illegal", 206, CG_LEAGUE},
    {"league_supports_tragedy", 207, CG_LEAGUE},
    {"league_supports_trivial", 205, CG_LEAGUE},
    {"person_age_min", 18, CG_PERSON},
    {"person_age_max", 19, CG_PERSON},
    {"person_greed_min", 20, CG_PERSON},
    {"person_greed_max", 21, CG_PERSON},
    {"person_loyalty_min", 22, CG_PERSON},
    {"person_loyalty_max", 23, CG_PERSON},
    {"person_bmi_max", 82, CG_PERSON},
    {"person_bmi_min", 83, CG_PERSON},
    {"person_foreign", 84, CG_PERSON},
    {"person_nation_id", 85, CG_PERSON},
    {"person_state_id", 86, CG_PERSON},
    {"person_hometown_distance_from_team_min", 87, CG_PERSON},
    {"person_hometown_distance_from_team_max", 88, CG_PERSON},
    {"coach_handle_veterans_min", 61, CG_COACH},
    {"coach_handle_veterans_max", 62, CG_COACH},
    {"coach_handle_rookies_min", 63, CG_COACH},
    {"coach_handle_rookies_max", 64, CG_COACH},
    {"coach_years_with_team_min", 65, CG_COACH},
    {"coach_years_with_team_max", 66, CG_COACH},
    {"coach_handle_players_min", 67, CG_COACH},
    {"coach_handle_players_max", 68, CG_COACH},
    {"manager_personality", 197, CG_COACH},
    {"management_style", 198, CG_COACH},
    {"coach_reputation", 203, CG_COACH},
    {"owner_patience_min", 75, CG_OWNER},
    {"owner_patience_max", 76, CG_OWNER},
    {"owner_fiscal_min", 77, CG_OWNER},
    {"owner_fiscal_max", 78, CG_OWNER},
    {"personnel_is_former_player", 142, CG_PERSONNEL},
    {"personnel_is_retired", 143, CG_PERSONNEL},
    {"personnel_team_won_last_game", 144, CG_PERSONNEL},
    {"personnel_contract_left_min", 145, CG_PERSONNEL},
    {"personnel_fa", 146, CG_PERSONNEL},
    {"personnel_in_feeder", 147, CG_PERSONNEL},
    {"personnel_in_minors", 148, CG_PERSONNEL},
    {"personnel_last_contract_year", 149, CG_PERSONNEL},
    {"personnel_years_in_league_max", 150, CG_PERSONNEL},
    {"personnel_years_in_league_min", 151, CG_PERSONNEL},
    {"personnel_quality_max", 152, CG_PERSONNEL},
    {"personnel_quality_min", 153, CG_PERSONNEL},
    {"personnel_on_major_league_team", 154, CG_PERSONNEL},
    {"personnel_contract_value_min", 155, CG_PERSONNEL},
    {"personnel_contract_value_max", 156, CG_PERSONNEL},
    {"player_leadership_min", 24, CG_PLAYER},
    {"player_leadership_max", 25, CG_PLAYER},
    {"player_morale_max", 26, CG_PLAYER},
    {"player_morale_min", 27, CG_PLAYER},
    {"player_in_feeder", 28, CG_PLAYER},
    {"player_draft_eligible", 29, CG_PLAYER},
    {"player_last_contract_year", 30, CG_PLAYER},
    {"player_on_active", 31, CG_PLAYER},
    {"player_on_secondary", 32, CG_PLAYER},
    {"player_contract_left_min", 33, CG_PLAYER},
    {"player_mlb_service_min", 34, CG_PLAYER},
    {"player_mlb_service_max", 35, CG_PLAYER},
    {"player_season_performance_min", 36, CG_PLAYER},
    {"player_season_performance_max", 37, CG_PLAYER},
    {"player_fa_eligible", 38, CG_PLAYER},
    {"player_fa", 39, CG_PLAYER},
    {"player_is_upcoming_fa", 40, CG_PLAYER},
    {"player_work_ethic_min", 41, CG_PLAYER},
    {"player_work_ethic_max", 42, CG_PLAYER},
    {"player_intelligence_min", 43, CG_PLAYER},
    {"player_intelligence_max", 44, CG_PLAYER},
    {"player_ip_min", 45, CG_PLAYER},
    {"player_ip_max", 46, CG_PLAYER},
    {"player_ab_min", 47, CG_PLAYER},
    {"player_ab_max", 48, CG_PLAYER},
    {"player_desire_for_winner_min", 49, CG_PLAYER},
    {"player_desire_for_winner_max", 50, CG_PLAYER},
    {"player_foreign", 51, CG_PLAYER},
    {"player_nationality_id", 52, CG_PLAYER},
    {"player_quality_min", 53, CG_PLAYER},
    {"player_quality_max", 54, CG_PLAYER},
    {"player_potential_min", 194, CG_PLAYER},
    {"player_potential_max", 195, CG_PLAYER},
    {"player_pro_service_min", 55, CG_PLAYER},
    {"player_pro_service_max", 56, CG_PLAYER},
    {"player_bmi_min", 57, CG_PLAYER},
    {"player_bmi_max", 58, CG_PLAYER},
    {"player_in_minors", 59, CG_PLAYER},
    {"player_position", 60, CG_PLAYER},
    {"player_personality", 196, CG_PLAYER},
    {"player_manager_relation_min", 201, CG_PLAYER},
    {"player_manager_relation_max", 202, CG_PLAYER},
    {"player_local_popularity_min", 103, CG_PLAYER},
    {"player_local_popularity_max", 104, CG_PLAYER},
    {"player_national_popularity_min", 105, CG_PLAYER},
    {"player_national_popularity_max", 106, CG_PLAYER},
    {"player_injury_proneness_min", 107, CG_PLAYER},
    {"player_injury_proneness_max", 108, CG_PLAYER},
    {"player_is_injured", 109, CG_PLAYER},
    {"player_has_cei", 110, CG_PLAYER},
    {"player_has_ntc", 111, CG_PLAYER},
    {"player_is_retired", 112, CG_PLAYER},
    {"player_is_hall_of_famer", 113, CG_PLAYER},
    {"player_is_lefthanded", 114, CG_PLAYER},
    {"player_attended_college", 115, CG_PLAYER},
    {"player_is_on_major_league_team", 116, CG_PLAYER},
    {"player_is_on_waivers", 117, CG_PLAYER},
    {"player_is_dfa", 118, CG_PLAYER},
    {"player_is_on_trade_block", 119, CG_PLAYER},
    {"player_is_on_untouchable_list", 120, CG_PLAYER},
    {"player_is_hidden_talent", 121, CG_PLAYER},
    {"player_is_allstar", 122, CG_PLAYER},
    {"player_year_in_college", 123, CG_PLAYER},
    {"player_contract_value_min", 124, CG_PLAYER},
    {"player_contract_value_max", 125, CG_PLAYER},
    {"player_fa_no_contract_offer_in_30_days", 126, CG_PLAYER},
    {"player_within_7_of_every_1000th_hit_starting_at_2000", 127, CG_PLAYER},
    {"player_within_5_of_every_100th_hr_starting_at_300", 128, CG_PLAYER},
    {"player_within_10_of_every_1000th_rbi_starting_at_1000", 129, CG_PLAYER},
    {"player_within_5_of_every_100th_sb_starting_at_500", 130, CG_PLAYER},
    {"player_within_1_of_every_100th_w_starting_at_200", 131, CG_PLAYER},
    {"player_within_15_of_every_1000th_k_starting_at_2000", 132, CG_PLAYER},
    {"player_within_1_of_every_100th_s_starting_at_400", 133, CG_PLAYER},
    {"player_career_batting_avg_min", 134, CG_PLAYER},
    {"player_career_batting_avg_max", 135, CG_PLAYER},
    {"player_career_ab_min", 136, CG_PLAYER},
    {"player_career_ab_max", 137, CG_PLAYER},
    {"player_career_era_min", 138, CG_PLAYER},
    {"player_career_era_max", 139, CG_PLAYER},
    {"player_career_ip_min", 140, CG_PLAYER},
    {"player_career_ip_max", 141, CG_PLAYER},
    {"player_is_real_person", 193, CG_PLAYER},
    {"team_record_min", 69, CG_TEAM},
    {"team_record_max", 70, CG_TEAM},
    {"team_in_playoffs", 71, CG_TEAM},
    {"team_losing_streak_min", 72, CG_TEAM},
    {"team_winning_streak_min", 73, CG_TEAM},
    {"team_losing_streak", 191, CG_TEAM},
    {"team_winning_streak", 192, CG_TEAM},
    {"team_money_availabe", 74, CG_TEAM},
    {"team_nation_id", 157, CG_TEAM},
    {"team_state_id", 158, CG_TEAM},
    {"team_city_id", 159, CG_TEAM},
    {"team_focus", 160, CG_TEAM},
    {"team_games_out_of_playoffs_min", 161, CG_TEAM},
    {"team_games_out_of_playoffs_max", 162, CG_TEAM},
    {"team_days_since_last_game", 163, CG_TEAM},
    {"team_last_game_at_home", 164, CG_TEAM},
    {"team_last_game_won", 165, CG_TEAM},
    {"team_last_game_attendance_pct_min", 166, CG_TEAM},
    {"team_last_game_attendance_pct_max", 167, CG_TEAM},
    {"team_last_5_games_winning_pct_min", 168, CG_TEAM},
    {"team_last_5_games_winning_pct_max", 169, CG_TEAM},
    {"team_last_10_games_winning_pct_min", 170, CG_TEAM},
    {"team_last_10_games_winning_pct_max", 171, CG_TEAM},
    {"team_last_20_games_winning_pct_min", 172, CG_TEAM},
    {"team_last_20_games_winning_pct_max", 173, CG_TEAM},
    {"team_magic_number_min", 174, CG_TEAM},
    {"team_magic_number_max", 175, CG_TEAM},
    {"team_missed_playoffs_years_min", 176, CG_TEAM},
    {"team_missed_playoffs_years_max", 177, CG_TEAM},
    {"team_no_championships_years_min", 178, CG_TEAM},
    {"team_no_championships_years_max", 179, CG_TEAM},
    {"team_batting_avg_min", 180, CG_TEAM},
    {"team_batting_avg_max", 181, CG_TEAM},
    {"team_era_min", 182, CG_TEAM},
    {"team_era_max", 183, CG_TEAM},
    {"team_rank_runs_scored_last_season_min", 184, CG_TEAM},
    {"team_rank_runs_scored_last_season_max", 185, CG_TEAM},
    {"team_rank_runs_allowed_last_season_min", 186, CG_TEAM},
    {"team_rank_runs_allowed_last_season_max", 187, CG_TEAM},
    {"team_chemistry_min", 199, CG_TEAM},
    {"team_chemistry_max", 200, CG_TEAM},
};
// A code without a name here, such as 48 or 77, cannot be given as a trigger in a file. The codes
// lie within 1 to 101, the range TriggerEvent treats as named. STORYLINE_EVENT elements address
// chances by number and do not use this table.
const EventName kEventNames[] = {
    {"allstar_announcement", 1},
    {"allstar_game", 2},
    {"arbitration_hearings", 3},
    {"batter_of_month", 4},
    {"batter_of_year", 5},
    {"expansion_draft", 6},
    {"fantasy_draft", 7},
    {"fielder_of_year", 8},
    {"free_agents_file", 9},
    {"good_player_files_for_fa", 10},
    {"manager_of_year", 11},
    {"offseason_start", 12},
    {"pitcher_of_month", 13},
    {"pitcher_of_year", 14},
    {"player_asks_for_extension", 15},
    {"player_demands_trade", 16},
    {"player_of_week", 17},
    {"player_unhappy_with_role", 18},
    {"playoff_start", 19},
    {"preseason_start", 20},
    {"protection_lists", 21},
    {"rookie_draft", 22},
    {"rookie_draft_deadline", 23},
    {"rookie_draft_pool", 24},
    {"rookie_of_month", 25},
    {"rookie_of_year", 26},
    {"roster_expansion", 27},
    {"rule_5_draft", 28},
    {"season_ends", 29},
    {"season_start", 30},
    {"spring_start", 31},
    {"team_wins_championship", 32},
    {"trading_deadline", 33},
    {"two_players_brawl", 34},
    {"winter_meetings_ends", 35},
    {"winter_meetings_start", 36},
    {"player_announces_retirement", 37},
    {"hall_of_fame_announcement", 38},
    {"player_files_for_fa", 39},
    {"player_morale_decreases_to_unhappy", 40},
    {"player_morale_decreases_to_angry", 41},
    {"playoff_ends", 42},
    {"free_agent_player_signs_contract", 43},
    {"player_signs_extension", 44},
    {"player_retires", 45},
    {"player_traded", 46},
    {"player_drafted", 47},
    {"player_placed_on_waivers", 49},
    {"player_claimed_off_waivers", 50},
    {"player_released", 51},
    {"player_suspended", 55},
    {"player_commits_multiple_errors_in_game", 56},
    {"player_issues_over_5_walks_in_game", 57},
    {"player_reaches_every_1000th_hit_starting_at_2000", 58},
    {"player_reaches_every_100th_hr_starting_at_300", 59},
    {"player_reaches_every_1000th_rbi_starting_at_1000", 60},
    {"player_reaches_every_100th_sb_starting_at_500", 61},
    {"player_reaches_every_100th_w_starting_at_200", 62},
    {"player_reaches_every_1000th_k_starting_at_2000", 63},
    {"player_reaches_every_100th_s_starting_at_400", 64},
    {"manager_hired", 65},
    {"manager_fired", 66},
    {"manager_resigns", 67},
    {"manager_retires", 68},
    {"coach_hired", 69},
    {"coach_fired", 70},
    {"coach_resigns", 71},
    {"coach_retires", 72},
    {"retired_player_becomes_coach", 73},
    {"retired_player_becomes_manager", 74},
    {"retired_player_becomes_gm", 75},
    {"retired_player_becomes_scouting_director", 76},
    {"league_announces_expansion", 78},
    {"team_relocates", 79},
    {"team_changes_name", 80},
    {"team_market_size_increases", 87},
    {"team_market_size_decreases", 88},
    {"team_fan_loyalty_increases", 89},
    {"team_fan_loyalty_decreases", 90},
    {"team_eliminated_from_postseason_contention", 91},
    {"team_clinches_postseason_berth", 92},
    {"team_clinches_division_title", 93},
    {"team_wins_game", 94},
    {"team_loses_game", 95},
    {"reliever_of_year", 98},
};

// The two element contexts share one parameter with the role types: 0 and -1 stand for the
// elements, while the codes of the named roles start at 1.
constexpr int32_t kStorylineContext = 0;
constexpr int32_t kArticleContext = -1;

// Returns the groups as a bit mask, so that one AND decides whether a condition fits. A PLAYER
// role gives CG_PERSON and CG_PLAYER, which lets person_age_min through and stops team_era_min.
uint32_t groupsAccepted(int32_t context)
{
    switch (context) {
    case kStorylineContext: return CG_ONCE | CG_INTERVAL | CG_LEAGUE;
    case kArticleContext: return ~uint32_t(CG_ONCE);  // "only once" belongs to the storyline itself
    case SOT_LEAGUE:
    case SOT_OTHER_LEAGUE:
    case SOT_LOWER_LEAGUE:
    case SOT_HIGHER_LEAGUE: return CG_LEAGUE;
    case SOT_PLAYER:
    case SOT_TEAM_MATE:
    case SOT_NON_TEAM_MATE: return CG_PERSON | CG_PLAYER;
    case SOT_OWNER: return CG_PERSON | CG_OWNER | CG_PERSONNEL;
    case SOT_MANAGER:
    case SOT_PITCHING_COACH:
    case SOT_HITTING_COACH:
    case SOT_BENCH_COACH:
    case SOT_HEAD_SCOUT:
    case SOT_DOCTOR: return CG_PERSON | CG_COACH | CG_PERSONNEL;
    case SOT_TEAM:
    case SOT_OTHER_TEAM: return CG_TEAM;
    default: return 0;  // GENERAL_MANAGER and unknown types take no condition
    }
}

// Built on the first call and kept for the rest of the run. The values point into kConditionNames,
// which is static, so they stay valid.
const QHash<QString, const ConditionName*>& conditionTable()
{
    static const QHash<QString, const ConditionName*> table = [] {
        QHash<QString, const ConditionName*> t;
        for (const ConditionName& c : kConditionNames)
            t.insert(QString::fromLatin1(c.name), &c);
        return t;
    }();
    return table;
}

// The order is the code: a name's place plus one must equal its SOT_ value, so LEAGUE gives 1 and
// GENERAL_MANAGER, the 17th, gives 17. Inserting a name in the middle would shift the codes after
// it.
const char* const kObjectTypeNames[] = {"LEAGUE",     "PLAYER",         "TEAM_MATE",     "NON_TEAM_MATE",
                                        "OWNER",      "MANAGER",        "PITCHING_COACH", "HITTING_COACH",
                                        "BENCH_COACH", "HEAD_SCOUT",    "DOCTOR",        "TEAM",
                                        "OTHER_TEAM", "OTHER_LEAGUE",   "LOWER_LEAGUE",  "HIGHER_LEAGUE",
                                        "GENERAL_MANAGER"};

int32_t objectTypeCode(const QString& text)
{
    // Blanks around the name and its case do not matter: " other_team " gives 13.
    const QString key = text.simplified().toUpper();
    for (int i = 0; i < int(sizeof(kObjectTypeNames) / sizeof(kObjectTypeNames[0])); ++i)
        if (key == QLatin1String(kObjectTypeNames[i]))
            return i + 1;
    return SOT_NONE;
}

void trace(const QString& line)
{
    if (g_trace_mode)
        writeTraceLine(line);
}

int toInt(const QStringRef& text)
{
    return text.toString().trimmed().toInt();  // a value that does not convert reads as 0
}

int16_t toCondition16(const QStringRef& text)
{
    const int v = toInt(text);
    // A value that does not fit becomes 0 rather than wrapping: 40000 would otherwise turn into
    // -25536.
    return (v < -32768 || v > 32767) ? int16_t(0) : int16_t(v);
}

int16_t modifier(int value)
{
    // Out of range means dropped, not limited: 5 stays 5, but 6 becomes 0.
    return (value < -5 || value > 5) ? int16_t(0) : int16_t(value);
}

QString textRule(const QString& raw)
{
    QString text = raw;
    // Escaped quotes lose their backslash, and a doubled (nl) becomes two HTML line breaks; a
    // single (nl) stays as written. The closing simplified call trims the text and folds runs of
    // white space to one blank.
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    text.replace(QLatin1String("\\'"), QLatin1String("'"));
    text.replace(QLatin1String("(nl)(nl)"), QLatin1String("<br><br>"));
    return text.simplified();
}

QString foldBlanks(const QString& raw)
{
    QString text = raw;
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1String("  "), QLatin1String(" "));  // one pass: three blanks leave two
    return text;
}

// Creates the effects on first need, so an article without an effect attribute or injury
// description keeps a null pointer, which CountArticleUse takes as nothing more to count. Merely
// naming an effect creates them, even with the value 0.
ArticleEffects& effectsOf(ARTICLE& article)
{
    if (!article.effects)
        article.effects = new ArticleEffects;
    return *article.effects;
}

// A name's place is its index in player_modifiers, so player_greed_modifier, the fourth, fills
// element 3; the loop in readEffect counts on the same 15 entries.
const char* const kPlayerModifierNames[15] = {
    "player_intelligence_modifier", "player_leader_modifier",      "player_work_ethic_modifier",
    "player_greed_modifier",        "player_loyalty_modifier",     "player_play_for_winner_modifier",
    "player_speed_modifier",        "player_defense_modifier",     "pitching_stamina_modifier",
    "pitching_control_modifier",    "pitching_movement_modifier",  "pitching_velocity_modifier",
    "hitting_contact_modifier",     "hitting_power_modifier",      "hitting_eye_modifier"};

// An effect attribute of an ARTICLE element; false when the name is no effect.
bool readEffect(ARTICLE& article, const QString& name, const QStringRef& value)
{
    const int v = toInt(value);
    for (int i = 0; i < 15; ++i) {
        if (name == QLatin1String(kPlayerModifierNames[i])) {
            effectsOf(article).player_modifiers[i] = modifier(v);
            return true;
        }
    }
    // Pairs an attribute name with the member it fills, so a new modifier of this kind needs a row
    // and no further branch.
    struct Small {
        const char* name;
        int16_t ArticleEffects::*field;
    };
    static const Small modifiers[] = {{"player_local_popularity_modifier", &ArticleEffects::local_popularity},
                                      {"player_national_popularity_modifier", &ArticleEffects::national_popularity},
                                      {"player_weight_modifier", &ArticleEffects::weight},
                                      {"team_fan_interest_modifier", &ArticleEffects::fan_interest},
                                      {"team_fan_loyalty_modifier", &ArticleEffects::fan_loyalty},
                                      {"team_market_size_modifier", &ArticleEffects::market_size},
                                      {"talent_modifier", &ArticleEffects::talent},
                                      {"morale_modifier", &ArticleEffects::morale}};
    for (const Small& m : modifiers) {
        if (name == QLatin1String(m.name)) {
            effectsOf(article).*m.field = modifier(v);
            return true;
        }
    }
    struct Flag {
        const char* name;
        bool ArticleEffects::*field;
        bool anyNonZero;  // else only the value 1 sets it
    };
    static const Flag flags[] = {{"retirement", &ArticleEffects::retirement, true},
                                 {"injury_cei", &ArticleEffects::injury_cei, true},
                                 {"team_focus_changes", &ArticleEffects::team_focus_changes, false},
                                 {"player_placed_on_trading_block", &ArticleEffects::trading_block, false},
                                 {"player_released", &ArticleEffects::released, false},
                                 {"player_waives_ntc", &ArticleEffects::waives_ntc, false},
                                 {"fine_player", &ArticleEffects::fine_player, false}};
    for (const Flag& f : flags) {
        if (name == QLatin1String(f.name)) {
            // With the value 2, retirement and injury_cei are set but fine_player is not.
            effectsOf(article).*f.field = f.anyNonZero ? v != 0 : v == 1;
            return true;
        }
    }
    if (name == QLatin1String("injury")) {
        ArticleEffects& e = effectsOf(article);
        // Injury and suspension exclude each other: the later attribute with the value 1 clears
        // the other flag, while a 0 leaves the other alone.
        e.injury = v == 1;
        if (e.injury)
            e.suspension = false;
    } else if (name == QLatin1String("suspension")) {
        ArticleEffects& e = effectsOf(article);
        e.suspension = v == 1;
        if (e.suspension)
            e.injury = false;
    } else if (name == QLatin1String("injury_length")) {
        effectsOf(article).injury_length = int16_t(v);
    } else if (name == QLatin1String("suspension_games") || name == QLatin1String("suspension_days")) {
        // Both names fill the same byte, so if an article gives both, the later attribute stands.
        effectsOf(article).suspension_length = uint8_t(v);
    } else if (name == QLatin1String("team_chemistry")) {
        effectsOf(article).team_chemistry = uint8_t(v & 0xff);
    } else if (name == QLatin1String("talent_increase")) {
        ArticleEffects& e = effectsOf(article);
        // Values other than 1 leave talent alone, so a talent_modifier read before is kept.
        if (v == 1)
            e.talent = 1;
    } else if (name == QLatin1String("talent_decrease")) {
        ArticleEffects& e = effectsOf(article);
        if (v == 1)
            e.talent = -1;
    } else if (name == QLatin1String("morale_increase")) {
        effectsOf(article).morale = 1;
    } else if (name == QLatin1String("morale_decrease")) {
        effectsOf(article).morale = -1;
    } else {
        // Tells startArticle to try the name as a condition next.
        return false;
    }
    return true;
}

// What one file holds, gathered before anything reaches the engine.
struct FileContent {
    // Owned here until readStorylineXmlFile merges them or hands them over; if reading fails they
    // are deleted with the content.
    std::vector<std::unique_ptr<STORYLINE>> storylines;
    // Kept in document order, so a later entry for the same event wins when they are copied.
    QList<QPair<int32_t, int32_t>> chances;  // (event id, frequency)
};

// Holds at most one open storyline and one open article, filled by start elements and character
// data and closed by end elements. endArticle moves the article into the storyline and
// endStoryline moves the storyline into the content, so an object has one owner at a time. It is
// good for one pass, since read consumes the device up to its end or the first error.
class StorylineXmlReader
{
public:
    explicit StorylineXmlReader(QIODevice* device) : m_xml(device) {}

    // False when the document is not well-formed; what was read is then thrown away by the caller.
    bool read(FileContent& content);
    // This and the next two report on the place where read stopped, so they are of use only after
    // it has returned false.
    QString errorText() const { return m_xml.errorString(); }
    qint64 errorLine() const { return m_xml.lineNumber(); }
    qint64 errorColumn() const { return m_xml.columnNumber(); }

private:
    void startStoryline();
    void startDataObject();
    void startArticle();
    void endArticle();
    void endStoryline(FileContent& content);
    void characters(const QStringRef& text);

    QXmlStreamReader m_xml;
    // Null between storylines; a DATA_OBJECT or ARTICLE met then has nowhere to go and is dropped.
    std::unique_ptr<STORYLINE> m_storyline;
    std::unique_ptr<ARTICLE> m_article;
    // The four flags tell characters where its text belongs; they are switched on only while an
    // article is open.
    bool m_inSubject = false;
    bool m_inText = false;
    bool m_inReply = false;
    bool m_inInjury = false;
};

// Acts on start, end and character tokens and ignores the rest. atEnd is also true after an error,
// so a damaged document ends the loop too, and hasError tells the two cases apart.
bool StorylineXmlReader::read(FileContent& content)
{
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = m_xml.name();
            if (name == QLatin1String("STORYLINE")) {
                // Reached only when a STORYLINE element sits inside another: the outer one is
                // closed and kept before the inner one starts.
                if (m_storyline)
                    endStoryline(content);
                startStoryline();
            } else if (name == QLatin1String("DATA_OBJECT")) {
                startDataObject();
            } else if (name == QLatin1String("STORYLINE_EVENT")) {
                const QXmlStreamAttributes a = m_xml.attributes();
                // Chances may appear anywhere in the document. Without a frequency the -1 default
                // fails the test below and the entry is dropped; the event bounds matter because
                // the id later indexes the engine's chances array.
                const int event = a.hasAttribute(QLatin1String("event_id")) ? toInt(a.value(QLatin1String("event_id"))) : 0;
                const int frequency =
                    a.hasAttribute(QLatin1String("frequency")) ? toInt(a.value(QLatin1String("frequency"))) : -1;
                if (frequency >= 0 && event >= 0 && event < kStorylineEventCount)
                    content.chances.append(qMakePair(int32_t(event), int32_t(frequency)));
            } else if (name == QLatin1String("SUBJECT")) {
                m_inSubject = bool(m_article);
            } else if (name == QLatin1String("TEXT")) {
                m_inText = bool(m_article);
            } else if (name == QLatin1String("REPLY")) {
                m_inReply = bool(m_article);
            } else if (name == QLatin1String("INJURY_DESCRIPTION")) {
                m_inInjury = bool(m_article);
            } else if (name == QLatin1String("ARTICLE")) {
                // A nested ARTICLE stores the outer one first; the outer end tag later finds no
                // open article, and endArticle returns without effect.
                if (m_article)
                    endArticle();
                startArticle();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringRef name = m_xml.name();
            if (name == QLatin1String("SUBJECT"))
                m_inSubject = false;
            else if (name == QLatin1String("TEXT"))
                m_inText = false;
            else if (name == QLatin1String("REPLY"))
                m_inReply = false;
            else if (name == QLatin1String("INJURY_DESCRIPTION"))
                m_inInjury = false;
            else if (name == QLatin1String("ARTICLE"))
                endArticle();
            else if (name == QLatin1String("STORYLINE") && m_storyline)
                endStoryline(content);
        } else if (token == QXmlStreamReader::Characters) {
            // The text of one element can arrive in several pieces, for example around a comment
            // or a CDATA section, so characters appends and does not assign.
            characters(m_xml.text());
        }
    }
    // A storyline still open at the end of the file is dropped.
    m_article.reset();
    m_storyline.reset();
    return !m_xml.hasError();
}

void StorylineXmlReader::startStoryline()
{
    m_storyline.reset(new STORYLINE);
    STORYLINE& s = *m_storyline;
    for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
        const QString name = attribute.name().toString();
        if (name == QLatin1String("id")) {
            s.id = attribute.value().toString();
        } else if (name == QLatin1String("trigger_event") || name == QLatin1String("trigger_events")) {
            // The list is split at commas, and names that are not known are traced and left out.
            // If none remain, the storyline has no trigger and TriggerEvent considers it for
            // unnamed events only.
            for (const QString& piece : attribute.value().toString().split(QLatin1Char(','))) {
                const int32_t event = storylineEventId(piece);
                if (event >= 1 && event <= 101)
                    s.trigger_events.append(event);
                else
                    trace(QStringLiteral("parse_xml - Unknown trigger event(s) in %1 in storyline %2")
                              .arg(attribute.value().toString(), s.id));
            }
        } else if (name == QLatin1String("random_frequency")) {
            // Held within 1 to 10000, the span of the draw it is compared with: 0 or a word reads
            // as 1, which still lets the storyline through on a draw of 1.
            s.random_frequency = qBound(1, toInt(attribute.value()), 10000);
        } else if (const int32_t code = storylineConditionCode(name, kStorylineContext)) {
            // storylineConditionCode gives 0 for a name that is unknown or not allowed here, and
            // the 0 sends the attribute to the trace below.
            s.conditions.append({code, toCondition16(attribute.value())});
        } else {
            trace(QStringLiteral("parse_xml - Unknown storyline attribute: %1 in storyline %2").arg(name, s.id));
        }
    }
}

void StorylineXmlReader::startDataObject()
{
    if (!m_storyline)
        return;
    DataObjectSpec role;
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // The type is read ahead of the loop because it decides which conditions are accepted,
    // wherever the attribute stands in the element.
    if (attributes.hasAttribute(QLatin1String("type")))
        role.type = objectTypeCode(attributes.value(QLatin1String("type")).toString());
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.name().toString();
        if (name == QLatin1String("main_actor")) {
            if (toInt(attribute.value()) == 1)
                role.main_actor = true;
        } else if (name == QLatin1String("type")) {
            continue;
        } else if (const int32_t code = storylineConditionCode(name, role.type)) {
            role.conditions.append({code, toCondition16(attribute.value())});
        } else {
            trace(QStringLiteral("parse_xml - Unknown data object attribute: %1 in storyline %2").arg(name, m_storyline->id));
        }
    }
    m_storyline->data_objects.append(role);
}

void StorylineXmlReader::startArticle()
{
    m_article.reset(new ARTICLE);
    ARTICLE& a = *m_article;
    for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
        const QString name = attribute.name().toString();
        const QStringRef value = attribute.value();
        if (name == QLatin1String("id")) {
            a.id = toInt(value);
        } else if (name == QLatin1String("previous_id") || name == QLatin1String("previous_ids")) {
            // Starting from empty, the later of previous_id and previous_ids replaces the earlier
            // one instead of adding to it.
            a.previous_ids.clear();
            QStringList pieces = value.toString().split(QLatin1Char(','));
            // A closing comma or an empty value leaves an empty last piece, which would read as
            // article 0. "3,4," gives 3 and 4; an empty value gives an empty list, which makes
            // this an opening article for TriggerEvent.
            if (pieces.last().simplified().isEmpty())
                pieces.removeLast();
            for (const QString& piece : pieces)
                a.previous_ids.append(piece.simplified().toInt());
        } else if (name == QLatin1String("wait_days_min")) {
            a.wait_days_min = int16_t(toInt(value));
        } else if (name == QLatin1String("wait_days_max")) {
            a.wait_days_max = int16_t(toInt(value));
        } else if (name == QLatin1String("in_game_message")) {
            const int v = toInt(value);
            // Only 0, 1 and 2 come out: 7 becomes 1, while a word converts to 0 and stays 0.
            a.in_game_message = int8_t(v == 0 || v == 2 ? v : 1);
        } else if (name == QLatin1String("text")) {
            // An attribute is applied when the element starts, so the content of a TEXT element in
            // the same article is appended behind it.
            a.text = textRule(value.toString());
        } else if (name == QLatin1String("subject")) {
            a.subject = value.toString().simplified();
        } else if (readEffect(a, name, value)) {
            // Effects are tried before conditions because the condition lookup traces a name it
            // does not know; the other way round, valid effects would show up as errors in the
            // trace.
            continue;
        } else if (const int32_t code = storylineConditionCode(name, kArticleContext)) {
            a.conditions.append({code, int16_t(toInt(value))});
        } else {
            trace(QStringLiteral("parse_xml - Unknown article attribute %1 in article ID %2").arg(name).arg(a.id));
        }
    }
}

void StorylineXmlReader::characters(const QStringRef& text)
{
    // White space between elements also arrives here; with no open article, or with none of the
    // flags set, it is dropped.
    if (!m_article)
        return;
    if (m_inSubject)
        m_article->subject += foldBlanks(text.toString());
    else if (m_inText)
        m_article->text += foldBlanks(text.toString()).replace(QLatin1String("(nl)(nl)"), QLatin1String("<br><br>"));
    else if (m_inReply)
        m_article->reply += text.toString();
    else if (m_inInjury)
        effectsOf(*m_article).injury_description += text.toString();
}

// Finishes the open article and passes it to the storyline, which owns it from then on.
void StorylineXmlReader::endArticle()
{
    if (!m_article || !m_storyline) {
        m_article.reset();  // an article outside a storyline is never stored
        return;
    }
    ARTICLE* a = m_article.release();
    // Keeps the wait range in order: 5 and 2 become 5 and 5.
    if (a->wait_days_max < a->wait_days_min)
        a->wait_days_max = a->wait_days_min;
    // Trimmed only here, because the text came in pieces and trimming each one would join the
    // words at their edges.
    a->subject = a->subject.simplified();
    a->text = a->text.simplified();
    // One article with a reply, a question or a personal message makes the whole storyline
    // interactive, which TriggerEvent looks at when it tests a storyline's conditions.
    if (!a->reply.isEmpty() || a->question || a->in_game_message == 2)
        m_storyline->interactive = true;
    m_storyline->articles.append(a);
}

void StorylineXmlReader::endStoryline(FileContent& content)
{
    // An article still open is dropped. Moving the storyline out leaves m_storyline null, which
    // read takes as no storyline open.
    m_article.reset();
    content.storylines.push_back(std::move(m_storyline));
}

// An empty id matches nothing, so storylines without an id stay separate entries instead of being
// merged together.
STORYLINE* findStoryline(const STORYLINE_ENGINE& engine, const QString& id)
{
    if (id.isEmpty())
        return nullptr;
    for (STORYLINE* s : engine.storylines)
        if (s && s->id == id)
            return s;
    return nullptr;
}

// A later definition of a loaded storyline extends it.
void mergeInto(STORYLINE& loaded, STORYLINE& later)
{
    // Triggers are replaced only if the later definition names some, while the frequency below is
    // taken over in either case. Roles and conditions add up, so a merged storyline is bound by
    // both sets.
    if (!later.trigger_events.isEmpty())
        loaded.trigger_events = later.trigger_events;
    loaded.random_frequency = later.random_frequency;
    loaded.data_objects.append(later.data_objects);
    loaded.conditions.append(later.conditions);
    // A reference to the list's own pointer, so that setting it to null takes the article out of
    // the later storyline. Without this both storylines would hold it.
    for (ARTICLE*& article : later.articles) {
        ARTICLE* old = loaded.FindArticle(article->id);
        if (!old) {
            loaded.articles.append(article);
            article = nullptr;  // now owned by the loaded storyline
            continue;
        }
        old->previous_ids.append(article->previous_ids);
        old->conditions.append(article->conditions);
        if (article->effects) {
            // The new effects replace the old ones as a whole, and the pointer is cleared in the
            // later article so that only one owner is left.
            delete old->effects;
            old->effects = article->effects;
            article->effects = nullptr;
        }
        old->wait_days_min = article->wait_days_min;
        old->wait_days_max = article->wait_days_max;
        // The reader never sets usage or last use, so what is copied are a new article's starting
        // values: merging starts the count afresh.
        old->usage_counter = article->usage_counter;
        old->last_used = article->last_used;
        old->subject = article->subject.simplified();
        old->text = textRule(article->text);
    }
    // Removes the empty places of the articles that moved; those merged into an existing article
    // stay in the later storyline.
    later.articles.removeAll(nullptr);
    loaded.total_usage_counter = later.total_usage_counter;
    loaded.injury_counter = later.injury_counter;
    loaded.suspension_counter = later.suspension_counter;
    loaded.cei_counter = later.cei_counter;
    loaded.last_used = later.last_used;
    // Stays set once either definition needs it, since the articles of both are now in one
    // storyline.
    loaded.interactive = loaded.interactive || later.interactive;
}

}  // namespace

// Looks the name up without regard to case or outer blanks and then checks its group against the
// context. player_morale_min gives 27 in a PLAYER role or an article, but 0 in a TEAM role.
// Callers rely on 0 to mean no condition.
int32_t storylineConditionCode(const QString& name, int32_t context)
{
    const ConditionName* c = conditionTable().value(name.simplified().toLower(), nullptr);
    if (!c || !(c->group & groupsAccepted(context))) {
        trace(QStringLiteral("Storyline XML file error - Attribute unknown or used in wrong context: ") + name);
        return 0;
    }
    return c->code;
}

// Answers 0 for an unknown name, which startStoryline sorts out with its lower bound of 1.
// "Trading_Deadline" gives 33, as case is ignored.
int32_t storylineEventId(const QString& name)
{
    const QString key = name.simplified().toLower();
    for (const EventName& e : kEventNames)
        if (key == QLatin1String(e.name))
            return e.code;
    return 0;
}

// Returns false only for a document that is not well-formed; the message then goes to
// import_errors, to error if the caller gave one, and to the trace.
bool readStorylineXmlFile(STORYLINE_ENGINE& engine, const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;  // reads as empty
    FileContent content;
    StorylineXmlReader reader(&file);
    if (!reader.read(content)) {
        // The XML reader's reason ends in a full stop of its own, which the bracket does not want.
        QString reason = reader.errorText();
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        const QString message =
            QObject::tr("The storyline file %1 is damaged (line %2, column %3: %4); none of its storylines were read.")
                .arg(QDir::toNativeSeparators(path))
                .arg(reader.errorLine())
                .arg(reader.errorColumn())
                .arg(reason);
        engine.import_errors.append(message);
        if (error)
            *error = message;
        trace(message);
        return false;
    }
    // From here on the document is known to be well-formed. The event ids were checked against the
    // array's size in read; a chance already set is overwritten.
    for (const QPair<int32_t, int32_t>& chance : content.chances)
        engine.chances[chance.first] = chance.second;
    for (std::unique_ptr<STORYLINE>& storyline : content.storylines) {
        // The search runs anew for each storyline, so a second one with the same id in the same
        // file is merged into the first, which has just been appended.
        if (STORYLINE* loaded = findStoryline(engine, storyline->id))
            mergeInto(*loaded, *storyline);
        else
            engine.storylines.append(storyline.release());
    }
    // Runs after the merge, so it sees the storylines in their joined form.
    engine.ValidateStorylines();
    return true;
}

void importStorylineXmlFolder(STORYLINE_ENGINE* engine, const QString& folder)
{
    if (!engine)
        return;
    const QDir dir(folder);
    // Files go in name order, so of two that define the same id the one sorted later extends the
    // other. A damaged file does not stop the rest; its message is left in import_errors.
    for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        readStorylineXmlFile(*engine, dir.filePath(name));
}
