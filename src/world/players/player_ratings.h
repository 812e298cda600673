// The player's attribute groups as field tables, and the rating scales that turn composites into 0-10 ratings.
#pragma once

#include "world/players/player.h"

#include <cstdint>

namespace player_ratings {

// One attribute of a group: the player's field and the number (1-52) of the template value that targets it.
struct AttributeSlot {
    uint16_t CPlayer::*field;
    int templateValue;
};

// The groups in the order the player record keeps them. The template numbers follow the layout of
// "template.dat": values 35-41 target the offensive group, 28-34 the defensive, 18-24 the physical one, and
// 25, 42-50 and 52 the goalie group; the mental numbers are those of the template's two mental groups.
inline constexpr AttributeSlot kOffensive[7] = {
    {&CPlayer::Screening, 35},        {&CPlayer::GettingOpen, 36},      {&CPlayer::Passing, 37},
    {&CPlayer::Puckhandling, 38},     {&CPlayer::ShootingAccuracy, 39}, {&CPlayer::ShootingRange, 40},
    {&CPlayer::OffensiveRead, 41}};
inline constexpr AttributeSlot kDefensive[7] = {
    {&CPlayer::Checking, 28},     {&CPlayer::Faceoffs, 29},      {&CPlayer::Hitting, 30},
    {&CPlayer::Positioning, 31},  {&CPlayer::ShotBlocking, 32},  {&CPlayer::Stickchecking, 33},
    {&CPlayer::DefensiveRead, 34}};
inline constexpr AttributeSlot kGoalie[11] = {
    {&CPlayer::GPositioning, 25}, {&CPlayer::GPassing, 42},      {&CPlayer::GPokecheck, 43},
    {&CPlayer::Blocker, 44},      {&CPlayer::Glove, 45},         {&CPlayer::Rebound, 46},
    {&CPlayer::Recovery, 47},     {&CPlayer::GPuckhandling, 48}, {&CPlayer::LowShots, 49},
    {&CPlayer::GSkating, 50},     {&CPlayer::Reflexes, 52}};
inline constexpr AttributeSlot kPhysical[7] = {
    {&CPlayer::Acceleration, 18}, {&CPlayer::Agility, 19},  {&CPlayer::Balance, 20}, {&CPlayer::Speed, 21},
    {&CPlayer::Stamina, 22},      {&CPlayer::Strength, 23}, {&CPlayer::Fighting, 24}};
// The mental set that counts for a skater, and the one that counts for a goalie.
inline constexpr AttributeSlot kSkaterMental[7] = {
    {&CPlayer::Aggression, 7},       {&CPlayer::Determination, 13}, {&CPlayer::Teamplayer, 15},
    {&CPlayer::Leadership, 16},      {&CPlayer::Professionalism, 27}, {&CPlayer::Bravery, 12},
    {&CPlayer::Temperament, 14}};
inline constexpr AttributeSlot kGoalieMental[7] = {
    {&CPlayer::Aggression, 7},       {&CPlayer::Determination, 13}, {&CPlayer::Teamplayer, 15},
    {&CPlayer::Leadership, 16},      {&CPlayer::Professionalism, 27}, {&CPlayer::GoalieStamina, 26},
    {&CPlayer::MentalToughness, 51}};

// Ability on the 0-10 scale from the group composites (0-1000). The weighted sums are formed in hundredths
// (tenths for goalies) so that a composite mix that lands exactly on a band threshold is in that band.
double goalieAbility(int goalie, int mental);
double skaterAbility(bool defenceman, int offence, int defence, int physical, int mental);
// The enforcer's lift: a rating below 7 rises with Fighting and Aggression above 18, to at most 7.
double withEnforcerBonus(double rating, int aggression, int fighting);

// The quality average of a league for a skater or a goalie, from its five quality values (how far its players
// fall short of the top league's, per group).
double leagueQualityAverage(bool goalie, uint16_t mental, uint16_t physical, uint16_t offence, uint16_t defence,
                            uint16_t goalieQuality);

// What a league's quality adds to every ability and potential a computer club perceives of a skater or a goalie
// (CPlayer::GetPerceivedAbility and GetPerceivedPotential); 0 without a league.
double perceivedLeagueBonus(bool goalie, const CLeague* league);
// The most a club's share of the scouting error moves a perceived ability either way.
constexpr double kPerceivedAbilityErrorMost = 0.5;

}  // namespace player_ratings
