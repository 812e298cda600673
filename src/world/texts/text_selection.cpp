// Choosing a variant of a text category: rotation, per-game chances, once-per rules, exclusions and conditions.
#include "world/texts/text_engine.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <climits>
#include <utility>

// Picks which variant of a text category is used next and writes it out with its tokens filled.
// ResetForGame has to run first for each game: it clears the counts, draws the per-game chances
// and shuffles the variants. A request then looks up its category, and next_object walks the
// shuffled list for the least used variant whose conditions hold. The taken variant is counted and
// the variants it excludes are switched off, which shapes later picks. Chances and shuffles draw
// from the shared g_Random, so the order of calls decides the outcome.
const char* const kTextCategoryNotFound = "#Error: category not found";

// Returns its own string and not the engine's reference, so the caller may keep it however many
// requests follow.
QString categoryText(int32_t categoryId, const void* object1, int32_t kind1, const void* object2, int32_t kind2,
                     const void* object3, int32_t kind3, const void* object4, int32_t kind4, const void* object5,
                     int32_t kind5, const void* object6, int32_t kind6)
{
    if (!g_TextEngine)
        return QString::fromLatin1(kTextCategoryNotFound);
    return g_TextEngine->getCategoryText(categoryId, object1, kind1, object2, kind2, object3, kind3, object4, kind4,
                                         object5, kind5, object6, kind6);
}

namespace {

// -1 until the first engine is made, which takes the trace mode the start-up has settled on.
int s_tracePrefix = -1;

// The quicksort the variants are shuffled with: the comparison answers at random, so the order of its questions
// decides the draws; median of three keeps it within bounds whatever the answers are.
template <typename LessThan>
void shuffleSort(QList<TEXT_OBJECT*>& list, int start, int end, LessThan lessThan)
{
    // Sorts the range from start up to but not including end. The left part is handled by
    // recursion and the right part by going round this loop.
    for (;;) {
        const int span = end - start;
        if (span < 2)
            return;
        --end;
        int low = start;
        int high = end - 1;
        const int pivot = start + span / 2;
        if (lessThan())
            list.swapItemsAt(end, start);
        if (span == 2)
            return;
        if (lessThan())
            list.swapItemsAt(pivot, start);
        if (lessThan())
            list.swapItemsAt(end, pivot);
        if (span == 3)
            return;
        // Parks the middle element at the end while the rest is divided; it goes to its final
        // place at low afterwards.
        list.swapItemsAt(pivot, end);
        while (low < high) {
            // The bounds are tested before each question because random answers give no element
            // that is sure to stop the scan. The test also decides how many numbers are drawn, so
            // its place matters.
            while (low < high && lessThan())
                ++low;
            while (high > low && lessThan())
                --high;
            if (low < high) {
                list.swapItemsAt(low, high);
                ++low;
                --high;
            } else {
                break;
            }
        }
        if (lessThan())
            ++low;
        list.swapItemsAt(end, low);
        shuffleSort(list, start, low, lessThan);
        // The element at low belongs to neither part, so each round has less to sort and the loop
        // ends whatever the answers are. The increment below turns end back into an exclusive
        // bound.
        start = low + 1;
        ++end;
    }
}

// The rating level the conditions compare an overall rating with.
int conditionRatingLevel(int overall)
{
    if (overall > 800)
        return 10;
    if (overall > 700)
        return 9;
    if (overall > 650)
        return 8;
    if (overall > 550)
        return 7;
    if (overall > 500)
        return 6;
    if (overall > 450)
        return 5;
    if (overall > 400)
        return 4;
    if (overall > 350)
        return 3;
    if (overall > 300)
        return 2;
    if (overall > 200)
        return 1;
    return 0;
}

// The job field is the only thing that tells a player from another person, so it is checked before
// the cast; null gives null.
const CPlayer* asPlayer(const CPerson* person)
{
    return person && person->job == JOB_PLAYER ? static_cast<const CPlayer*>(person) : nullptr;
}

// The league of the player's team, or null.
const CLeague* leagueOfPlayer(const CPlayer* player)
{
    const CTeam* team = teamAt(g_TeamList, player->teamId);
    // The league id is used as a position in the league list, hence the range check.
    if (!team || team->leagueId < 0 || team->leagueId >= g_LeagueList.size())
        return nullptr;
    return g_LeagueList.at(team->leagueId);
}

// Days from today to the date of the league's last scheduled game, negative once it is past; false without a
// world date or games.
bool daysToLastGame(const CLeague* league, int64_t& out)
{
    if (!league || league->m_lGames.isEmpty() || !g_WorldState)
        return false;
    // The last entry of the list is taken as the last game; the dates of the others are not
    // compared.
    const Game* last = league->m_lGames.last();
    if (!last || !g_WorldState->current_date.isValid() || !last->m_Date.isValid())
        return false;
    out = g_WorldState->current_date.daysTo(last->m_Date);
    return true;
}

// Numbers the zones 1 to 24 in rows of three: 1, 4 and 22 give column 1, while 3 and 24 give
// column 3. Any other number gives 0, which no zone condition accepts.
int zoneColumn(int zone)
{
    return zone >= 1 && zone <= 24 ? (zone - 1) % 3 + 1 : 0;
}

}  // namespace

// The first call fixes the answer; later changes of g_trace_mode have no effect on it, only
// SetTracePrefixEnabled does.
bool TextEngine::TracePrefixEnabled()
{
    if (s_tracePrefix < 0)
        s_tracePrefix = g_trace_mode ? 1 : 0;
    return s_tracePrefix == 1;
}

void TextEngine::SetTracePrefixEnabled(bool on)
{
    s_tracePrefix = on ? 1 : 0;
}

// Makes the variant available again, which also lifts the exclusions of the previous game.
void TEXT_OBJECT::reset_for_game()
{
    use_count = 0;
    used_x1 = false;
    used_x2 = false;
    if (usage_chance > 0.0) {
        // The chance is a percentage. The draw is scaled to 0 to 1,000,000, so a chance of 2.5
        // gives a limit of 25,000 and the variant takes part in about one game in forty. A number
        // is drawn only for variants with a chance, so giving one to a variant shifts all later
        // draws.
        const double draw = double(g_Random.randInt()) * (1.0 / 4294967295.0) * 1000000.0;
        active = draw <= double(int64_t(usage_chance * 10000.0));
        // A variant that passed a chance is held to one use, whatever the file says about the two
        // flags.
        only_once_per_x1 = true;
        only_once_per_x2 = true;
    } else {
        active = true;
    }
}

void TEXT_OBJECT::take_filled_text(const TextReplacementContext* context, QString& out)
{
    // Stops at the largest value, since overflowing a signed number is undefined.
    if (use_count < INT_MAX)
        ++use_count;
    used_x1 = true;
    used_x2 = true;
    // The parsed tokens are kept between uses and made anew only if the text is no longer the one
    // they came from.
    if (!parsed.parses(text))
        parsed.parse(text);
    const bool prefixed = TextEngine::TracePrefixEnabled();
    if (parsed.tokens.isEmpty() && !prefixed) {
        out = text;  // nothing to fill: the template itself, shared
        return;
    }
    // The ring string keeps its room from text to text; one still shared with a caller's copy or a template
    // takes fresh room once, as the fill sizes it for the whole text, rather than growing through it.
    if (!out.isDetached())
        out = QString();
    // The trace prefix holds no token, so the scan of the prefixed text finds the template's own tokens.
    if (prefixed)
        out = QStringLiteral("[%1-%2] ").arg(category_id == 4 ? -1 : category_id).arg(id);
    // The last argument is the length at the front of the string to keep: the prefix if there is
    // one, otherwise 0, so that the ring string's old text is replaced.
    parsed.fill(context, out, prefixed ? out.size() : 0);
}

// Prepares the summary flags that next_object relies on. If conditions or links of a variant are
// changed later, this has to run again, or the flags describe the old ones.
void TEXT_CATEGORY::reset_for_game()
{
    current_index = -1;
    anyExclusionList = false;
    for (TEXT_OBJECT* object : objects) {
        object->reset_for_game();
        // Set here but not cleared, so a category once marked as restricted stays so.
        if (!object->conditions.isEmpty() || object->usage_chance > 0.0)
            restricted = true;
        const bool excludes = !object->exclusion_list1.isEmpty() || !object->exclusion_list2.isEmpty();
        object->unconditional = object->conditions.isEmpty() && !excludes;
        anyExclusionList = anyExclusionList || excludes;
    }
    // From now on next_object uses anyExclusionList and the variants' unconditional flags and does
    // not work them out itself.
    checksKnown = true;
    last_used_object_id = -1;
}

// The search begins one place after current_index, so after a shuffle the entry at position 1
// comes up first and the one at 0 last.
void TEXT_CATEGORY::shuffle()
{
    shuffleSort(objects, 0, objects.size(), [] { return g_Random.rand() <= 0.5; });
    current_index = 0;
}

// All conditions must hold, and one whose person, player, contract or game is missing fails. It
// reads the category's context member, so that has to be set for the request before the call.
// Exclusions are tested first, as they need no context.
bool TEXT_CATEGORY::check_conditions(TEXT_OBJECT* object)
{
    for (const TEXT_OBJECT* other : object->exclusion_list1)
        if (other->used_x1)
            return false;
    for (const TEXT_OBJECT* other : object->exclusion_list2)
        if (other->used_x2)
            return false;

    // Taken from the context on first need and kept for the rest of the check.
    bool personTaken = false, playerTaken = false, contractTaken = false, gameTaken = false;
    const CPerson* person = nullptr;
    const CPlayer* player = nullptr;
    const Contract* contract = nullptr;
    const Game* game = nullptr;
    auto takePerson = [&]() {
        if (!personTaken) {
            personTaken = true;
            person = context ? context->GetPerson(1) : nullptr;
        }
        return person;
    };
    // Looked up once at most; a null result is remembered too, so the flag and not the pointer
    // tells whether the lookup was done.
    auto takePlayer = [&]() {
        if (!playerTaken) {
            playerTaken = true;
            player = context ? static_cast<const CPlayer*>(context->GetObject(TEXT_KIND_PLAYER, 1)) : nullptr;
        }
        return player;
    };
    // Conditions 9 to 11 read the player through the person slot.
    auto takePlayerAsPerson = [&]() {
        // The person slot belongs to whichever condition asks first. After a condition 9, a later
        // 5 tests the player's age; after a 5, a later 9 looks at the context's first person and
        // fails if that is no player.
        if (!personTaken) {
            personTaken = true;
            person = takePlayer();
        }
        return asPlayer(person);
    };
    auto takeContract = [&]() {
        if (!contractTaken) {
            contractTaken = true;
            contract = context ? context->GetContract() : nullptr;
        }
        return contract;
    };
    auto takeGame = [&]() {
        if (!gameTaken) {
            gameTaken = true;
            game = context ? context->GetGame() : nullptr;
        }
        return game;
    };

    for (const TEXT_CONDITION& condition : object->conditions) {
        const double v = condition.value;
        bool pass = true;
        switch (condition.id) {
        case 1: {
            const CPlayer* p = asPlayer(takePerson());
            // With a value of 7 the player needs an overall rating above 550.
            pass = p && conditionRatingLevel(p->Overall) >= v;
            break;
        }
        case 2: {
            const Contract* c = takeContract();
            if (!c) {
                pass = false;
                break;
            }
            // A hook that is set decides in place of the contract's own status; conditions 3 and 4
            // work the same way.
            const bool extension = g_TextWorldHooks.isExtension ? g_TextWorldHooks.isExtension(c)
                                                                : c->Status == CONTRACT_STATUS_NEXT;
            // A value of 0 asks for the opposite, any other value for an extension.
            pass = (v == 0.0) ? !extension : extension;
            break;
        }
        case 3: {
            const Contract* c = takeContract();
            pass = c && double(g_TextWorldHooks.salaryVerdict ? g_TextWorldHooks.salaryVerdict(c) : c->SalaryMood) == v;
            break;
        }
        case 4: {
            const Contract* c = takeContract();
            pass = c && double(g_TextWorldHooks.lengthVerdict ? g_TextWorldHooks.lengthVerdict(c) : c->LengthMood) == v;
            break;
        }
        case 5:
            pass = takePerson() && double(person->GetAge()) <= v;
            break;
        case 6:
            pass = takePerson() && double(person->GetAge()) >= v;
            break;
        case 7:
            // Divides as a real number by 5, while conditions 25 and 41 divide the same attribute
            // by 4 before converting. A whole-number loyalty of 19 is 3.8 here and 4 there.
            pass = takePlayer() && double(player->Loyalty) / 5.0 <= v;
            break;
        case 8:
        case 14:
            pass = takePlayer() && double(player->Professionalism) <= v;
            break;
        case 9: {
            const CPlayer* p = takePlayerAsPerson();
            pass = p && double(p->InjuryDaysLeft) >= v;
            break;
        }
        case 10:
        case 11: {
            const CPlayer* p = takePlayerAsPerson();
            const CLeague* league = p ? leagueOfPlayer(p) : nullptr;
            int64_t days = 0;
            // Phase 0 suits both conditions, phase 3 only condition 11. The condition's value is
            // not read for either of them.
            const bool phaseOk = league && (league->m_nSeasonPhase == 0 || (condition.id == 11 && league->m_nSeasonPhase == 3));
            // Condition 10: out beyond four weeks after the last game. Condition 11: out beyond the last game,
            // which cannot hold once that game is past.
            const bool known = phaseOk && daysToLastGame(league, days);
            // With 10 days to the last game, condition 10 needs at least 39 days of injury left
            // and condition 11 at least 11.
            if (condition.id == 10)
                pass = known && int64_t(p->InjuryDaysLeft) > days + 28;
            else
                pass = known && days >= 0 && int64_t(p->InjuryDaysLeft) > days;
            break;
        }
        case 12: {
            const CPlayer* p = takePlayer();
            if (!p) {
                pass = false;
                break;
            }
            // Without a hook no injury counts as minor, so a value of 0 passes and any other
            // fails.
            const bool minor = g_TextWorldHooks.minorInjury && g_TextWorldHooks.minorInjury(p);
            pass = (v == 0.0) ? !minor : minor;
            break;
        }
        case 13:
            pass = takePlayer() && double(player->Leadership) >= v;
            break;
        case 15:
            pass = takePlayer() && double(player->Professionalism) >= v;
            break;
        case 16: {
            const CPlayer* p = takePlayer();
            pass = p && conditionRatingLevel(p->Overall) <= v;
            break;
        }
        case 17:
            pass = takeContract() && double(contract->GetAverageSalary(false)) >= v;
            break;
        case 18:
            pass = takeContract() && double(contract->GetYearsLeft()) >= v;
            break;
        case 19:
            pass = takePlayer() && double(player->Greed / 4) <= v;
            // The division comes before the conversion, so for a whole-number attribute the
            // remainder is dropped: 19 counts as 4 and still passes a limit of 4. The same holds
            // for the other conditions that divide by 4.
            break;
        case 21:
            pass = takePlayer() && double(player->Adaptability / 4) <= v;
            break;
        case 23:
            pass = takePlayer() && double(player->Sportmanship / 4) <= v;
            break;
        case 25:
            pass = takePlayer() && double(player->Loyalty / 4) <= v;
            break;
        case 33:
            pass = takePlayer() && double(player->Adaptability / 4) >= v;
            break;
        case 40:
            pass = takePlayer() && double(player->Greed / 4) >= v;
            break;
        case 41:
            pass = takePlayer() && double(player->Loyalty / 4) >= v;
            break;
        case 43:
            pass = takePlayer() && double(player->Sportmanship / 4) >= v;
            break;
        case 46: {
            TextMatchState match;
            pass = readTextMatchState(match) && double(match.conditionValue) == v;
            break;
        }
        case 47: {
            TextMatchState match;
            pass = readTextMatchState(match) && match.teamFlags[0] && match.teamFlags[1];
            break;
        }
        case 48:
            pass = g_WorldState && double(g_WorldState->current_year) == v;
            break;
        case 49:
        case 50:
        case 51: {
            TextMatchState match;
            // Without a match state there are no zones to compare, so the condition fails.
            if (!readTextMatchState(match)) {
                pass = false;
                break;
            }
            const int from = zoneColumn(match.previousZone);
            const int to = zoneColumn(match.currentZone);
            // The three conditions ask for a move into column 3, 1 or 2 from another column. Going
            // from zone 4 to zone 9 is column 1 to 3 and passes 49. Staying in a column passes
            // none of them.
            if (condition.id == 49)
                pass = (from == 1 || from == 2) && to == 3;
            else if (condition.id == 50)
                pass = (from == 2 || from == 3) && to == 1;
            else
                pass = (from == 1 || from == 3) && to == 2;
            break;
        }
        case 52: {
            TextMatchState match;
            pass = readTextMatchState(match) && match.saveResolution;
            break;
        }
        case 53: {
            const CPlayer* p = takePlayer();
            const Game* g = takeGame();
            if (!p || !g) {
                pass = false;
                break;
            }
            // In a national tournament the game's team numbers are compared with the player's
            // national team, otherwise with his club.
            const int32_t side = g->m_nType == GAME_NATIONAL_TOURNAMENT ? p->NationalTeamIndex : p->teamId;
            const bool home = side == int32_t(g->m_nHomeTeamId);
            const int own = home ? g->m_nHomeGoals : g->m_nAwayGoals;
            const int other = home ? g->m_nAwayGoals : g->m_nHomeGoals;
            // A non-zero value asks for the player's side to be ahead; 0 accepts a draw as well as
            // a deficit.
            pass = (v != 0.0) ? own > other : own <= other;
            break;
        }
        // An unknown condition number passes, so it does not keep its variant from being used.
        default:
            break;  // no test
        }
        if (!pass)
            return false;
    }
    return true;
}

// Walks the list in sweeps and loosens the rules from sweep to sweep until a variant fits. It
// notes the variant as last used but does not count the use; the caller has to do that through one
// of the take functions. Returns null if the category is empty or no active variant can pass its
// conditions.
TEXT_OBJECT* TEXT_CATEGORY::next_object(TextReplacementContext* replacementContext, bool& anyExclusion)
{
    // The commonest answer first; anything else goes the whole way, from the same state.
    if (TEXT_OBJECT* ready = readyObject(replacementContext, anyExclusion))
        return ready;
    context = replacementContext;
    int32_t low = INT_MAX;
    int32_t high = INT_MIN;
    // Whether any variant names others it shuts out: most categories have none, and then taking a variant
    // shuts out nothing.
    const bool known = checksKnown;
    if (known) {
        anyExclusion = anyExclusionList;
        for (TEXT_OBJECT* object : qAsConst(objects)) {
            // Forgets the results of the previous request; -1 means not checked yet. Within one
            // request each variant is checked at most once, however many sweeps it takes.
            object->condition_result = -1;
            low = qMin(low, object->use_count);
            high = qMax(high, object->use_count);
        }
    } else {
        anyExclusion = false;
        for (TEXT_OBJECT* object : qAsConst(objects)) {
            object->condition_result = -1;
            low = qMin(low, object->use_count);
            high = qMax(high, object->use_count);
            anyExclusion = anyExclusion || !object->exclusion_list1.isEmpty() || !object->exclusion_list2.isEmpty();
        }
    }

    const int count = objects.size();
    if (count == 0)
        return nullptr;

    // Goes on behind the last position, and starts over at 0 if that is past the end or the list
    // has become shorter.
    int start = current_index + 1;
    if (start < 0 || start >= count)
        start = 0;
    current_index = start;

    // In a restricted category the first sweep looks only at variants with a condition or a
    // chance, so that a specific text is preferred to a general one.
    int pass = restricted ? 1 : 2;
    int relax = -1;
    int32_t next = high;
    bool seenActive = false;

    do {
        TEXT_OBJECT* o = objects.at(current_index);
        // Finds the next higher use count for the following sweep. With counts 0, 1 and 2 the
        // first sweep admits 0, the second also 1 and the third also 2.
        if (low < o->use_count && o->use_count < next)
            next = o->use_count;

        // The rules fall one after the other as relax grows: the use count at 4, the two once-only
        // flags at 6 and 8, and the ban on repeating the last variant at 10. Being active and
        // passing the conditions is never waived. A single variant may repeat at once.
        const bool eligible = (pass >= 2 || !o->conditions.isEmpty() || o->usage_chance > 0.0) && o->active
            && (o->use_count <= low || relax >= 4) && (!(o->only_once_per_x2 && o->used_x2) || relax >= 6)
            && (!(o->only_once_per_x1 && o->used_x1) || relax >= 8)
            && (o->id != last_used_object_id || count < 2 || relax >= 10);
        if (eligible) {
            // A variant with no conditions and no exclusions passes the check without a look at the context:
            // most play-by-play variants are such, and the check's own set-up costs more than the answer.
            if (o->condition_result < 0)
                o->condition_result = (known ? o->unconditional
                                             : o->conditions.isEmpty() && o->exclusion_list1.isEmpty()
                                                   && o->exclusion_list2.isEmpty())
                                          || check_conditions(o)
                                      ? 1
                                      : 0;
            if (o->condition_result == 1) {
                last_used_object_id = o->id;
                return o;
            }
        }

        current_index = (current_index + 1) % count;
        const bool sweepDone = current_index == start;
        // Relaxing begins only after all use counts have been admitted and more than three passes
        // are counted; from then on it rises by one for each sweep.
        if (sweepDone) {
            ++pass;
            if (relax >= 0)
                ++relax;
            else if (low >= next && next >= high && pass > 3)
                relax = 0;
            low = next;
            next = high;
        }
        // An active variant that is unchecked or has passed still gives hope. If a full sweep
        // finds none, further loosening cannot help and the search ends.
        if (o->condition_result != 0 && o->active)
            seenActive = true;
        if (sweepDone) {
            if (!seenActive)
                break;
            seenActive = false;
        }
    } while (pass <= 9999);
    return nullptr;
}

// Works in both directions: it switches off the variants that o names and those of this category
// that name o. They stay off until the next reset_for_game.
void TEXT_CATEGORY::apply_exclusions(const TEXT_OBJECT* o)
{
    for (TEXT_OBJECT* other : o->exclusion_list1)
        other->active = false;
    for (TEXT_OBJECT* other : o->exclusion_list2)
        other->active = false;
    for (TEXT_OBJECT* other : qAsConst(objects)) {
        // Variants are compared by id here, so others sharing o's id are passed over, and a link
        // to any of them counts as a link to o.
        if (other->id == o->id)
            continue;
        for (const TEXT_OBJECT* named : other->exclusion_list1)
            if (named->id == o->id)
                other->active = false;
        for (const TEXT_OBJECT* named : other->exclusion_list2)
            if (named->id == o->id)
                other->active = false;
    }
}

// Picks, counts, fills and then excludes. If nothing can be picked, the failure text with the
// category id is written and no state is marked as used.
void TEXT_CATEGORY::get_text(TextReplacementContext* replacementContext, QString& out)
{
    bool anyExclusion = false;
    TEXT_OBJECT* o = next_object(replacementContext, anyExclusion);
    // Both roads write out whole (the variant's text or the failure text), so the ring string is left as it is
    // until then: emptying it would take a shared one's fresh room twice.
    if (!o) {
        out = QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.").arg(id);
        return;
    }
    o->take_filled_text(context, out);
    if (anyExclusion)
        apply_exclusions(o);
}

// Moves the rotation on as if the text had been written, for callers that do not need the words.
void TEXT_CATEGORY::choose_unwritten_text(TextReplacementContext* replacementContext)
{
    // The fill reads no variant's flags and the exclusions read no text, so the same steps as get_text's in the
    // same order leave the same state and draw the same numbers.
    bool anyExclusion = false;
    TEXT_OBJECT* o = next_object(replacementContext, anyExclusion);
    if (!o)
        return;
    o->take_unwritten_text(context);
    if (anyExclusion)
        apply_exclusions(o);
}

// Each category is reset and shuffled before the next one begins. Splitting this into two loops
// would give the chances and shuffles other random numbers.
void TextEngine::ResetForGame()
{
    for (TEXT_CATEGORY* category : m_categories) {
        category->reset_for_game();
        category->shuffle();
    }
}

// The returned reference points into a ring of ten strings. It holds until ten further requests
// have been made, when its string is overwritten.
const QString& TextEngine::getCategoryText(int32_t categoryId, const void* object1, int32_t kind1,
                                           const void* object2, int32_t kind2, const void* object3, int32_t kind3,
                                           const void* object4, int32_t kind4, const void* object5, int32_t kind5,
                                           const void* object6, int32_t kind6)
{
    const void* const objects[6] = {object1, object2, object3, object4, object5, object6};
    const int32_t kinds[6] = {kind1, kind2, kind3, kind4, kind5, kind6};
    return categoryTextOf(categoryId, objects, kinds);
}

const QString& TextEngine::categoryTextOf(int32_t categoryId, const void* const (&objects)[6],
                                          const int32_t (&kinds)[6])
{
    TEXT_CATEGORY* category = takeRequest(categoryId, objects, kinds);
    // The slot is taken before the category is tested, so failed requests use one too.
    QString& result = m_results[m_nextResult];
    if (++m_nextResult == 10)
        m_nextResult = 0;
    if (category) {
        category->get_text(&m_context, result);
        return result;
    }
    result = QString::fromLatin1(kTextCategoryNotFound);
    return result;
}

// Adds to the end of out and uses no ring string. What it does to the variant's counts and flags
// has to stay in step with take_filled_text, or read and displayed texts would rotate differently.
void TextEngine::appendCategoryText(int32_t categoryId, const void* const (&objects)[6], const int32_t (&kinds)[6],
                                    const CPerson* const (&persons)[2], QString& out)
{
    // What get_text and take_filled_text do, written out in one routine and appending: this runs for every line of a
    // read game's play-by-play, where calls from routine to routine cost about as much as what they do.
    TEXT_CATEGORY* category = takeRequest(categoryId, objects, kinds);
    // Set before the pick, since the conditions as well as the fill work from this context.
    m_context.knownPersons[0] = persons[0];
    m_context.knownPersons[1] = persons[1];
    m_context.personsKnown = true;
    if (!category) {
        out += QLatin1String(kTextCategoryNotFound);
        return;
    }
    bool anyExclusion = false;
    TEXT_OBJECT* o = category->readyObject(&m_context, anyExclusion);
    if (!o)
        o = category->next_object(&m_context, anyExclusion);
    if (!o) {
        out += QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.")
                   .arg(category->id);
        return;
    }
    if (o->use_count < INT_MAX)
        ++o->use_count;
    o->used_x1 = true;
    o->used_x2 = true;
    if (!o->parsed.parses(o->text))
        o->parsed.parse(o->text);
    // The first test saves the call when the prefix is off; an unsettled -1 goes on to the call,
    // which settles it.
    if (s_tracePrefix != 0 && TextEngine::TracePrefixEnabled())
        out += QStringLiteral("[%1-%2] ").arg(o->category_id == 4 ? -1 : o->category_id).arg(o->id);
    // Either way what is already in out stays: passing its present length to the fill protects the
    // earlier lines and the prefix.
    if (o->parsed.tokens.isEmpty())
        out += o->text;
    else
        o->parsed.fill(category->context, out, out.size());
    if (anyExclusion)
        category->apply_exclusions(o);
}

// Makes the choice without a text, so no ring string is used and references returned earlier keep
// their contents. An unknown category does nothing.
void TextEngine::chooseCategoryText(int32_t categoryId, const void* const (&objects)[6], const int32_t (&kinds)[6])
{
    if (TEXT_CATEGORY* category = takeRequest(categoryId, objects, kinds))
        category->choose_unwritten_text(&m_context);
}
