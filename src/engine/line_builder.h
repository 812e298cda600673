// The computer's line builder: from the candidates a team may use it fills every line, pair and
// special-teams unit with players and their tactical roles, the extra attackers and the shootout order.
#pragma once

#include "world/players/player_role_rating.h"
#include "world/teams/team.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLeague;
class CPlayer;
class CTactic;

// A lineup as the builder makes it, before a host writes it into its own lists: per team line list
// (TeamLineSet::List) the player of each slot (null empty) and for the role lists the role id (-1 none).
struct LineupDraft
{
    static constexpr int kMaxSlots = 12;
    CPlayer* players[TeamLineSet::kPlayerListCount][kMaxSlots];
    int32_t roles[TeamLineSet::ListCount][kMaxSlots];
    int shooterCount = 0;  // ShootoutSlots entries written; the others keep their former contents

    void Clear();
};

// The goalie and skater candidates of one rebuild, kept by their owner between rebuilds so that a rebuild
// during a game allocates nothing.
struct LineCandidates
{
    LineCandidates()
    {
        goalies.reserve(16);
        skaters.reserve(64);
    }
    std::vector<CPlayer*> goalies;
    std::vector<CPlayer*> skaters;
};

// A club's last lineup as the builder made it, with all its picks read to make it: a build given the same (the
// same candidates in the same order, balanced alike, each read as before, the same tactics, roles and club) makes
// the same lines, so it takes them from here and makes only the extra attackers and the shootout order anew. Held
// by the club's caller; one build at a time.
struct LineupMemo
{
    std::vector<uint64_t> read;  // what the last build's picks read, word by word; empty before the first
    LineupDraft draft;           // its lines; the extra attackers and the shootout order are made at each build
};

class LineBuilder
{
public:
    struct Setup
    {
        const CTeam* team = nullptr;
        const CTactic* offence = nullptr;
        const CTactic* defence = nullptr;
        const CTactic* powerPlay = nullptr;
        const CTactic* penaltyKill = nullptr;
        const CLeague* league = nullptr;
        uint16_t gameType = 0;
    };

    // keepAcrossBuilds keeps a club's lines and the slots' role plans from build to build while all they are made
    // from stands; its tables are set up here, so its builds allocate nothing once its pools have grown. Off, a
    // builder keeps nothing from one build to the next. keepSlotBests also keeps every candidate's slot bests and
    // line ratings, in a table of six megabytes.
    explicit LineBuilder(bool keepAcrossBuilds = false, bool keepSlotBests = false);

    // The builder, one per thread, that the computer's lineup of every club before a game and the running game's
    // rebuilds (the side of an injured or ejected skater) share. It keeps each club's lines and slot plans across
    // builds, not the slot bests; after its first use a build allocates nothing once its pools have grown.
    static LineBuilder& Shared();

    // Builds every skater list of the draft from the skater candidates, in candidate order. Draws one number
    // per skater from g_Random for the shootout order. Allocates nothing once its pools have grown.
    // With a memo (a builder keeping its bests only), a build that reads what the memo's last build read takes its
    // lines from there, with the same draws and the same result; otherwise it builds and keeps them in the memo.
    void Build(const Setup& setup, const std::vector<CPlayer*>& skaters, LineupDraft& out,
               LineupMemo* memo = nullptr);

    // Builds given a memo, and of them the ones whose lines were taken from it, since the program started.
    struct MemoCounts
    {
        uint64_t builds = 0;
        uint64_t kept = 0;
    };
    static MemoCounts Counts();

    // The defencemen the balance step aims for with n skaters.
    static int DefenceTarget(int skaters);

    // The position rule of a pick: none, the forward positions, the defence positions.
    enum Rule { RULE_NONE, RULE_FORWARD, RULE_DEFENCE };
    // A candidate's best position and best positions in his group (modes 2 and 3) with their ratings, as
    // CPlayer::GetBestPosition, GetBestPositionInGroup and GetBestPositionRatingInGroup give them; read once per
    // build instead of once per role and slot.
    struct CandidatePositions
    {
        int best = -1;
        int inGroup[2] = {-1, -1};
        int ratingInGroup[2] = {0, 0};
    };
    // From his ratings at the six positions (GetPositionRating(p, 0)), read once for all three rules, and his best
    // position (BestPositionOf).
    static CandidatePositions PositionsOf(Rule rule, int best, const int (&positionRating)[6]);
    // CPlayer::GetBestPosition from the same ratings.
    static int BestPositionOf(const CPlayer* player, const int (&positionRating)[6]);

private:
    struct Pass
    {
        const CTactic* tactic = nullptr;
        int unit = -1;  // 0-2; -1 a free-role pass over every role
        int firstSlot = 0;
        int lastSlot = -1;
    };
    struct Pick
    {
        std::vector<CPlayer*>* pool = nullptr;
        Pass passes[2];
        int passCount = 1;
        Rule rule = RULE_NONE;
        double secondaryOffset = 0.0;
        int specialTeams = -1;  // 1 power play, 0 penalty kill: the offset comes from the role's lean
        int mode = 0;
        bool faceoff = false;
    };
    struct Winner
    {
        CPlayer* player = nullptr;
        int position = -1;  // 1-5, or -1 without a position rule
        int roles[2] = {-1, -1};
        int categorySlots[2] = {-1, -1};
    };

    Winner RunPick(const Pick& pick);
    struct CandidateFacts;
    // CPlayer::GetRoleRating for the build's league and youth weight: the picks of one build ask for the same
    // candidate, role and terms again and again, and nothing a rating reads changes while a build runs, so a
    // rating is worked out once per build and then taken from the table (m_scores) by candidate, rating context,
    // role, offset slot and whether the fit is 20.
    struct ScoreEntry;
    double RoleRating(ScoreEntry* row, const CandidateFacts& facts, int role, bool offsetSlot, double offset,
                      int positionFit, const CTactic* tactic, int side, bool faceoff);
    // The candidate's entries of the table for a context; null when the table keeps none for them.
    ScoreEntry* ScoreRow(const CandidateFacts& facts, int context);
    // The rating worked out from the candidate's values and parts, kept in no table.
    double RateDirect(const CandidateFacts& facts, int role, bool offsetSlot, double offset, int positionFit,
                      const CTactic* tactic, int side, bool faceoff);
    // The place of (tactic, side, faceoff duty) among this build's rating contexts, added at its first asking;
    // -1 once kContexts are taken (such ratings are worked out each time).
    int ContextOf(const CTactic* tactic, int side, bool faceoff);
    // The roles among the first kPlannedRoles that may fill a slot of the category, in role order, with their
    // offset slot and offset: the same for every pick of a build that asks with the same terms (nothing edits a
    // role while a build runs), so worked out once per build.
    static constexpr int kPlannedRoles = 64;
    struct SlotPlan
    {
        int32_t category = -1;
        bool freeRole = false;
        int specialTeams = -1;
        double secondaryOffset = 0.0;
        int count = 0;
        uint8_t role[kPlannedRoles];
        uint8_t fits[kPlannedRoles];  // RoleFits of the role, read with it
        bool offsetSlot[kPlannedRoles];
        double offset[kPlannedRoles];
    };
    const SlotPlan& SlotPlanOf(bool freeRole, int32_t category, int specialTeams, double secondaryOffset);
    // A plan is made of its terms and the roles alone (their categories, position flags and ids), so a builder
    // keeping its bests keeps its plans from build to build while CheckRoleShapes finds the roles as they were
    // (m_slotPlansShapes is the version they were made under); any other builder makes them anew at each build. At
    // a build's start with more than half of kSlotPlans taken they are all made anew, so the plans a build adds
    // always find room.
    static constexpr size_t kSlotPlans = 64;
    std::vector<SlotPlan> m_slotPlans;  // never past kSlotPlans, so a plan stays where it is while kept
    uint32_t m_slotPlansShapes = 0;     // 0: this build's only
    // m_slotPlans found by their terms: 1 + the index, 0 an empty slot (open addressing; never more than half full).
    static constexpr size_t kPlanSlots = 2 * kSlotPlans;
    uint8_t m_planSlots[kPlanSlots] = {};
    void ForgetSlotPlans();
    SlotPlan m_sparePlan;
    // The best role of one slot for a candidate in one pass: the first of the slot's roles (in role order) with the
    // highest rating, and the position it plays him at; kNoScore and role -1 when none may take him.
    struct SlotBest
    {
        double score;
        int role;
        int position;
    };
    // What a slot's best reads of the pick and the candidate besides the slot.
    struct PartsEntry;
    struct FreeEntry;
    struct SlotAsk
    {
        const Pick* pick = nullptr;
        const CandidateFacts* facts = nullptr;
        int context = -1;  // the pass's rating context
        // The rows below, found at the first BestInSlot of the ask (ReadRows): most asks are answered from the slot
        // bests, which need none of them.
        mutable bool rowsRead = false;
        mutable ScoreEntry* row = nullptr;  // ScoreRow of the candidate for the pass's context
        // PartsRow of the candidate for the context's side and duty, with the context's tactic weights; null when
        // the row or the parts row is not kept (RoleRating then finds his ratings the long way).
        mutable PartsEntry* parts = nullptr;
        mutable const RoleRatingValues::TacticWeights* weights = nullptr;
        // With the parts row: the candidate's row of free averages (m_free).
        mutable FreeEntry* free = nullptr;
        // ValuesOf the candidate, taken at the first rating the ask works out: the values stand for him through
        // the build (read at most once in it), and an ask lives within one pass of one pick.
        mutable const RoleRatingValues* values = nullptr;
        bool second = false;
        unsigned open = 0;        // first pass: the positions still open
        int secondPosition = -1;  // second pass: the first pass's position and his rating argument there
        int secondArgument = 20;
    };
    SlotBest BestInSlot(const SlotAsk& ask, const SlotPlan& plan, int32_t category);
    void ReadRows(const SlotAsk& ask);
    // BestInSlot kept for the build (m_slotBests) by candidate, context, plan and the positions it hangs on: `key`
    // packs them with SlotBestOf's code (RunPick works its parts out once per pick, slot and candidate), `keptTerms`
    // are the slot's KeptTerms, to which the code is added at a miss.
    SlotBest SlotBestOf(const SlotAsk& ask, const SlotPlan& plan, int32_t category, uint32_t key, int code,
                        uint64_t keptTerms);
    struct SlotBestEntry
    {
        uint32_t key = 0;
        uint32_t build = 0;  // the build the entry was made in; 0 never
        double score = 0.0;
        int16_t role = -1;
        int8_t position = -1;
    };
    static constexpr size_t kSlotBestEntries = 4096;  // a power of two
    std::vector<SlotBestEntry> m_slotBests;            // open addressing, sized once in the constructor
    size_t m_slotBestCount = 0;                        // this build's entries
    void Mark(const Pick& pick, const Winner& winner);
    double Weight(const CPlayer* player) const;
    // What the picks read of a candidate, read once per build: nothing it comes from changes while a build runs,
    // and a build asks for the same candidates in pick after pick.
    struct CandidateFacts
    {
        const CPlayer* player = nullptr;
        int index = -1;  // the place in m_facts; -1 for the spare entry, whose ratings are kept in no table
        double weight = 0.0;
        CandidatePositions positions[3];  // by Rule
        int positionRating[6] = {};       // GetPositionRating(p, 0) of the skater positions
        uint32_t keptKey = 0;             // KeptKeyOf; 0 none
        // What his ratings were read from, as KeptKeyOf keeps it for his key (null without a key).
        const RoleRatingValues::Source* source = nullptr;
    };
    // The facts of a candidate of this build; a player the build was not given is read on first asking.
    const CandidateFacts& FactsOf(const CPlayer* player);
    CandidateFacts& ReadFacts(const CPlayer* player);
    // Slot bests kept from build to build (a builder made to keep them). A slot's best is a pure function of what
    // the candidate's ratings and positions read of him (RoleRatingValues::Source, his positions and position
    // ratings), the roles as they stand, the tactic's style (its weights: the only thing a rating reads of a
    // tactic), the side, the duty, the plan's terms and the code of SlotBestOf. A candidate's key stands while what
    // he is read from and the roles are as they were when it was given; any change gives him a new key, so that
    // no entry made before is found for him again. The kept bests are a cache: an entry may be put out by another.
    struct KeptPlayer
    {
        const CPlayer* player = nullptr;
        uint32_t key = 0;         // 0 none yet
        uint32_t roleShapes = 0;  // m_roleShapesVersion the key was given under
        RoleRatingValues::Source source;
        CandidatePositions positions[3];
        int positionRating[6] = {};
    };
    // Without member initialisers, so that the table of them is set up without a sweep: an empty entry is one with
    // key 0 (ForgetKeptBests writes the keys alone), and every entry put in is written whole.
    struct KeptSlotBest
    {
        uint64_t terms;  // KeptTerms with the code, or a line rating's (LineRating)
        double score;
        uint32_t player;  // the candidate's key; 0 an empty entry
        int16_t role;
        int8_t position;
    };
    // What a rating and a slot plan read of a role.
    struct RoleShape
    {
        bool present = false;
        int32_t id = 0;
        uint16_t key = 0;
        uint16_t threshold = 0;
        uint16_t categories[2] = {};
        bool flags[4] = {};  // the three forward positions, defence
        int32_t table[30] = {};
        bool operator==(const RoleShape& other) const;
    };
    static constexpr size_t kKeptPlayerSlots = 32768;   // a power of two; kept below half full
    static constexpr size_t kKeptBestEntries = 1 << 18;  // in sets of four
    bool m_keepAcrossBuilds = false;
    bool m_keepSlotBests = false;  // only with m_keepAcrossBuilds
    std::vector<KeptPlayer> m_keptPlayers;
    std::vector<uint32_t> m_keptPlayerSlots;  // by the player's address: 1 + the index in m_keptPlayers; 0 empty
    std::unique_ptr<KeptSlotBest[]> m_keptBests;  // kKeptBestEntries when keeping, else none
    void ForgetKeptBests();                        // every entry empty
    std::vector<RoleShape> m_roleShapes;  // the roles as the kept keys were given under
    uint32_t m_roleShapesVersion = 0;
    uint32_t m_lastKeptKey = 0;
    uint32_t m_keptVictim = 0;
    // At each build: the roles compared with their shapes, the version moved on any difference.
    void CheckRoleShapes();
    // The candidate's key for kept slot bests, made anew when what he is read from changed; 0 none.
    uint32_t KeptKeyOf(CandidateFacts& facts);
    // The terms of a pass's slot a kept best stands for but the candidate's and the code, packed, worked out once per
    // pick and slot; kNoKeptTerms when one falls outside what the packing holds (the slot's bests are not kept).
    static constexpr uint64_t kNoKeptTerms = ~uint64_t(0);
    static constexpr int kKeptCodeShift = 56;  // SlotBestOf's code (below 128) above the terms
    static uint64_t KeptTerms(const Pick& pick, int passIndex, const SlotPlan& plan, int32_t category);
    // BestInSlot through the kept bests, for the terms with the code (kNoKeptTerms: not kept).
    SlotBest KeptBestInSlot(const SlotAsk& ask, const SlotPlan& plan, int32_t category, uint64_t terms);
    // The set of four kept bests a candidate's key and the terms fall in.
    KeptSlotBest* KeptSetOf(uint32_t player, uint64_t terms);
    // Puts the entry into the set, in an empty place or else in one taken by turns.
    void Keep(KeptSlotBest* set, const KeptSlotBest& entry);
    // The four-on-four's rating of a line forward in his role under the offence or defence tactic (RoleRating with
    // no offset, at a fit of 20, on side 0, without the duty): a pure function of what his key stands for, the role
    // as it stands and the tactic's style, so kept with the slot bests under its own code (kLineRatingCode, above
    // every SlotBestOf code) with the role in the category's place.
    double LineRating(const CandidateFacts& facts, int role, const CTactic* tactic);
    static constexpr uint64_t kLineRatingCode = 127;
    // Position and rating argument by the rule for a role; false when the rule gives none. `usable` has bit p set
    // for each position p (0-5) of the rule's group that the role may play and no earlier pick of the unit took.
    static bool PositionFor(Rule rule, const CandidatePositions& positions, unsigned usable, int& position,
                            int& ratingArgument);
    void ClearMarks();
    void BuildEvenStrength(LineupDraft& out);
    void BuildPowerPlay(LineupDraft& out);
    void BuildPenaltyKill(LineupDraft& out);
    void BuildExtraAttackers(LineupDraft& out);
    void BuildShooters(LineupDraft& out);
    // What the build reads of the setup, the roles and each candidate, written into m_read.
    void ReadForMemo(const std::vector<CPlayer*>& skaters);
    std::vector<uint64_t> m_read;
    uint64_t m_roleShapesHash = 0;  // of m_roleShapes, made with each new version
    void RebuildPointPool(const LineupDraft& out, std::initializer_list<int> pointSlots);

    Setup m_setup;
    double m_youthWeight = 0.0;
    double m_prospectWeight = 0.0;
    bool m_prospectRule = false;
    bool m_positionMarks[6] = {};
    bool m_categoryMarks[2][5] = {};  // per pass of the pick: the tactic's category categorySlots used in this unit
    std::vector<CPlayer*> m_skaters;
    std::vector<CPlayer*> m_forwards;
    std::vector<CPlayer*> m_defence;
    std::vector<CPlayer*> m_allForwards;
    std::vector<CPlayer*> m_allDefence;

    // A rating kept for this build, with the terms that may differ between askings at its place.
    struct ScoreEntry
    {
        double offset = 0.0;
        double score = 0.0;
        uint32_t build = 0;  // the build the entry was made in; 0 never
        int32_t positionFit = 0;
    };
    struct RatingContext
    {
        const CTactic* tactic = nullptr;
        int side = 0;
        bool faceoff = false;
        RoleRatingValues::TacticWeights weights;  // of the tactic, for combining kept parts
    };
    static constexpr int kContexts = 12;
    RatingContext m_contexts[kContexts];
    int m_contextCount = 0;
    // Indexed by candidate, context, role, offset slot and whether the position fit is 20 (RoleRating); grown to
    // the build's candidates and roles, never shrunk.
    std::vector<ScoreEntry> m_scores;
    size_t m_scoreRoles = 0;
    // Per role, bit p set when the role may be played at position p (0-5); worked out once per build.
    std::vector<uint8_t> m_roleFits;
    unsigned RoleFits(int role) const { return size_t(role) < m_roleFits.size() ? m_roleFits[size_t(role)] : 0u; }
    // A rating's base (the part no tactic touches), kept per build by candidate, side variant (the base reads the
    // side only as offence or defence favoured), faceoff duty, role, offset slot and whether the fit is 20, with
    // the offset and fit compared: the even-strength, power-play and penalty-kill picks rate a candidate in a role
    // on the same side under different tactics. The free averages, the same for all of a candidate's entries of a
    // role, are kept apart (m_free).
    struct PartsEntry
    {
        double base = 0.0;
        double offset = 0.0;
        uint32_t build = 0;  // as ScoreEntry::build
        int32_t positionFit = 0;
    };
    // Grown with m_scores, never shrunk.
    std::vector<PartsEntry> m_parts;
    // The candidate's parts entries for a side variant and duty, ordered within as a score row is (RoleRating's
    // place for role, offset slot and fit 20); null when his values or the whole row are not kept.
    PartsEntry* PartsRow(const CandidateFacts& facts, int side, bool faceoff);
    // A score row's rating by its place in the row, from the parts row's entry at the same place: RoleRating
    // and RateDirect with the row look-ups and range checks done once per candidate and pass.
    double KeptRating(const SlotAsk& ask, int role, bool offsetSlot, double offset, int positionFit);
    // KeptRating when the score row holds no rating for these terms: worked out and kept there. Out of line, so
    // that the walk over a slot's roles keeps its registers for the look-ups that find one.
    [[gnu::noinline]] double RateAt(const SlotAsk& ask, size_t place, int role, double offset, int positionFit);
    // The rating from the candidate's kept base (`kept`, worked out when it holds other terms) and free averages
    // (`free`, worked out at the role's first rating in the build) in the role.
    double RateFromKept(PartsEntry& kept, FreeEntry& free, const RoleRatingValues& values, int role, double offset,
                        int positionFit, int side, bool faceoff, const RoleRatingValues::TacticWeights& weights);
    // The roles as ratings read them, by role id below m_scoreRoles: at a role's first rating in a build the
    // record of an earlier build is kept when the role still holds what it was prepared from
    // (RoleRatingValues::Holds), else prepared anew; nothing edits a role while a build runs (the build holds them).
    const RoleRatingValues::PreparedRole& PreparedOf(int role);
    [[gnu::noinline]] const RoleRatingValues::PreparedRole& PrepareRole(int role);  // PreparedOf's first asking
    std::vector<RoleRatingValues::PreparedRole> m_prepared;  // grown to the roles, never shrunk
    std::vector<uint32_t> m_preparedBuilds;  // per role the build it was last checked or prepared in; 0 never
    // A candidate's free averages in a role (RoleRatingValues::FreeOf), by his values' place and the role, worked
    // out at the first rating that needs them in a build.
    struct FreeEntry
    {
        RoleRatingValues::FreeAverages free;
        uint32_t build = 0;  // as ScoreEntry::build
    };
    std::vector<FreeEntry> m_free;  // kValueEntries rows of m_scoreRoles, grown with the roles
    uint32_t m_build = 0;
    // The candidates' attribute values as ratings read them, read at a candidate's first rating in a build and kept
    // by his place in m_facts; null past kValueEntries (he is then rated directly). Read for bases only
    // (RoleRatingValues::ReadForBases): the builder asks them for BaseOf and FreeOf alone.
    const RoleRatingValues* ValuesOf(const CandidateFacts& facts);
    static constexpr size_t kValueEntries = 64;
    std::vector<RoleRatingValues> m_values;  // sized once, in the constructor
    std::vector<uint32_t> m_valueBuilds;     // per entry the build it was read in; 0 never
    std::vector<CandidateFacts> m_facts;     // this build's candidates, in the order first asked for
    // m_facts found by the candidate's address: 1 + the index, 0 an empty slot (open addressing).
    static constexpr size_t kFactSlots = 256;
    std::vector<uint16_t> m_factSlots;  // sized once, in the constructor
    // GetLineupValue(false, game type) of each of m_skaters while they keep their order (the balance reads it and
    // the extra attackers again); NaN for one not read.
    std::vector<double> m_lineupValues;
};
