// Filling the tokens of a chosen text from the objects of the request: lookups, the scanner and the token groups.
#include "world/texts/text_engine.h"

#include "foundation/trace_log.h"
#include "world/texts/char_copy.h"
#include "foundation/date_text.h"
#include "world/texts/game_texts.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/arena.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QVarLengthArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

#include <cstring>

TextMatchSource g_TextMatchSource = nullptr;

bool readTextMatchState(TextMatchState& state)
{
    return g_TextMatchSource && g_TextMatchSource(state);
}
TextWorldHooks g_TextWorldHooks;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

const QString kLinkStyle = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none\">");
const QString kRetiredLinkStyle = QStringLiteral(" style=\"color: #6FD0FC;text-decoration:none\">");

// The link tokens share a ring of five results.
QString& nextLinkString()
{
    static QString ring[5];
    static int next = 0;
    QString& text = ring[next];
    next = (next + 1) % 5;
    return text;
}

bool isPersonKind(int32_t kind)
{
    return kind == TEXT_KIND_PLAYER || kind == TEXT_KIND_STAFF || kind == TEXT_KIND_PERSON_14
        || kind == TEXT_KIND_OWNER;
}

// A person read from a slot: player slots hold a CPlayer, person slots a CPerson.
const CPerson* personOfSlot(const TextReplacementContext::Slot& slot)
{
    if (slot.kind == TEXT_KIND_PLAYER)
        return static_cast<const CPlayer*>(slot.object);
    return static_cast<const CPerson*>(slot.object);
}

const CPlayer* asPlayer(const CPerson* person)
{
    return person && person->job == JOB_PLAYER ? static_cast<const CPlayer*>(person) : nullptr;
}

const CLeague* leagueById(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// The #n selector of a group: the first of "#1" .. "#max" the name holds, removed from the name; 0 for none.
int takeSelector(QString& name, int max)
{
    // Most names carry no selector: one look for the mark spares a search for each number.
    if (!name.contains(QLatin1Char('#')))
        return 0;
    static const QString kSelectors[] = {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3"),
                                         QStringLiteral("#4"), QStringLiteral("#5")};
    for (int n = 1; n <= max; ++n) {
        const QString selector = n <= 5 ? kSelectors[n - 1] : QStringLiteral("#%1").arg(n);
        if (name.contains(selector)) {
            name.remove(selector);
            return n;
        }
    }
    return 0;
}

void traceLine(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(QString(), text);
}

// The person tokens that write a plain form of the name, the play-by-play's commonest tokens by far.
enum PersonNameForm { PERSON_FORM_OTHER = 0, PERSON_FORM_LAST, PERSON_FORM_FIRST, PERSON_FORM_FIRST_LAST };
// The team token the play-by-play writes most, its nickname (the name where it has none), kept with the forms
// above so that a fill writes it without trying the name against the team tokens.
constexpr int TEAM_FORM_NICKNAME = 8;

// The name form of a person token's plain name, as get_replacement_person_of answers it.
int personNameForm(const QString& plainName)
{
    if (plainName == QLatin1String("personname l") || plainName == QLatin1String("personnamegame l"))
        return PERSON_FORM_LAST;
    if (plainName == QLatin1String("personname f"))
        return PERSON_FORM_FIRST;
    if (plainName == QLatin1String("personname f l") || plainName == QLatin1String("person descriptor leading")
        || plainName == QLatin1String("person descriptor trailing"))
        return PERSON_FORM_FIRST_LAST;
    return PERSON_FORM_OTHER;
}

// The value of a person token (its "#n" selector taken off) for the person it names.
QString replacementOfPerson(const CPerson* person, const QString& name);

// The person a person token names: the n-th person of the request, else the first one.
const CPerson* personOfToken(const TextReplacementContext* context, int n)
{
    const CPerson* person = (context && n > 0) ? context->GetPerson(n) : nullptr;
    if (!person && context)
        person = context->GetPerson(1);
    return person;
}

// The groups of token names, in the order the name is tried against them.
enum TokenGroup { GROUP_TEAM, GROUP_PERSON, GROUP_LEAGUE, GROUP_PLAYER, GROUP_STATS, GROUP_GAME, GROUP_INJURY,
                  GROUP_OTHER };

// The group a lowercased token name belongs to.
int replacementGroup(const QString& name)
{
    if (name.contains(QLatin1String("team")))
        return GROUP_TEAM;
    if (name.contains(QLatin1String("person")))
        return GROUP_PERSON;
    if (name.contains(QLatin1String("notable")))
        return GROUP_LEAGUE;
    if (name.contains(QLatin1String("player")) || name.contains(QLatin1String("game goalie")))
        return GROUP_PLAYER;
    if (name.contains(QLatin1String("league")))
        return GROUP_LEAGUE;
    if (name.contains(QLatin1String("skater")) || name.contains(QLatin1String("goalie")))
        return GROUP_STATS;
    if (name.contains(QLatin1String("game")))
        return GROUP_GAME;
    if (name.contains(QLatin1String("injury")))
        return GROUP_INJURY;
    return GROUP_OTHER;
}

// Whether a token's value is a plain read of the request's objects and the world: no number drawn, nothing
// changed, no trace line written. The play-by-play's tokens are such, nearly all; a text nobody reads skips
// them. Every other token, named here or not, is worked out as for the text.
bool tokenIsPlainRead(int group, const QString& name, const QString& plainName, int personForm)
{
    static const char* const kPerson[] = {"personlink", "personlink f l", "personlink descriptor"};
    static const char* const kTeam[] = {"teamnickname", "teamlink nick", "teamlink nickname", "teamname",
                                        "teamlink", "teamname nick", "teamname nickname", "teamlink nickonly"};
    static const char* const kLeague[] = {"leaguename", "league name", "leagueabbr", "league abbr"};
    static const char* const kPlayer[] = {"playerlink", "playerposition", "playerposition abbr",
                                          "playerposition capital", "game goalie wins", "game goalie losses",
                                          "game goalie ties", "game goalie gaa"};
    static const char* const kGame[] = {"game competition", "game attendance", "game score", "game arena",
                                        "game faceoff won"};
    static const char* const kOther[] = {"string", "string#1", "string1", "string#2", "string2", "string#3",
                                         "string3", "string#4", "string4", "string#5", "string5"};
    const auto among = [](const QString& value, const auto& list) {
        for (const char* entry : list)
            if (value == QLatin1String(entry))
                return true;
        return false;
    };
    switch (group) {
    case GROUP_PERSON: return personForm != PERSON_FORM_OTHER || among(plainName, kPerson);
    case GROUP_TEAM: return among(plainName, kTeam);
    case GROUP_LEAGUE: return among(name, kLeague);
    case GROUP_PLAYER: return among(name, kPlayer);
    case GROUP_GAME: return among(name, kGame);
    case GROUP_OTHER: return among(name, kOther);
    default: return false;  // the statistics and injury tokens: rare in a line, and some draw or trace
    }
}

QString replacementInGroup(int group, const TextReplacementContext* context, const QString& name)
{
    switch (group) {
    case GROUP_TEAM: return get_replacement_team(context, name);
    case GROUP_PERSON: return get_replacement_person(context, name);
    case GROUP_LEAGUE: return get_replacement_league(context, name);
    case GROUP_PLAYER: return get_replacement_player(context, name);
    case GROUP_STATS: return get_replacement_stats(context, name);
    case GROUP_GAME: return get_replacement_game(context, name);
    case GROUP_INJURY: return get_replacement_injury(context, name);
    default: return get_replacement_other(context, name);
    }
}

QString replacementFor(const TextReplacementContext* context, const QString& name)
{
    return replacementInGroup(replacementGroup(name), context, name);
}

// Whether a person's link names the retired lists: a player's by the list he is in (one who retired this season
// stays in the active list until the rollover), a staff member's by his retired mark.
bool linksRetired(const CPerson* person)
{
    return person->job == JOB_PLAYER ? static_cast<const CPlayer*>(person)->InRetiredList != 0 : person->retired;
}

QString personLink(const CPerson* person, bool allowRetired)
{
    QString& text = nextLinkString();
    if (allowRetired && linksRetired(person)) {
        text = (person->job == JOB_PLAYER ? QStringLiteral("<a href=player_retired#")
                                          : QStringLiteral("<a href=personal_retired#"))
            + QString::number(person->id) + kRetiredLinkStyle + person->GetFullName() + QStringLiteral("</a>");
    } else {
        text = person->GetLinkHtml(LINK_FULL_NAME);
    }
    return text;
}

// The division of a team in its league as the division tokens see it: 1 a valid slot, 0 the whole league,
// -1 no value (blank), -2 no value (nothing).
int divisionState(const CTeam* team, const CLeague* league)
{
    const int d = team->divisionIndex;
    if (!league)
        return -1;
    const int size = league->m_vDivisionNames.size();
    if (d == -1)
        return 0;
    if (d >= 0 && d < size)
        return 1;
    if (d > size) {
        traceLine(QStringLiteral("Team Division > Size"));
        return -1;
    }
    return -2;
}

// The list that holds the teams of a game: national teams, all-star teams or clubs.
const QList<CTeam*>& teamListOf(const Game& game)
{
    if (game.m_nType == GAME_NATIONAL_TOURNAMENT)
        return g_NationalTeamList;
    return game.m_nType == GAME_ALL_STAR ? g_AllStarTeamList : g_TeamList;
}

QString personTeamLine(const CPlayer* player)
{
    if (!player)
        return QStringLiteral("-");
    return QStringLiteral("%1 %2").arg(player->GetPositionShort(false), player->GetLinkHtml(LINK_FULL_NAME));
}

}  // namespace

QString playerLinkText(const CPerson* person)
{
    if (!person)
        return QString();
    QString& text = nextLinkString();
    text = (person->job == JOB_PLAYER ? QStringLiteral("<a href=player#") : QStringLiteral("<a href=personal#"))
        + QString::number(person->id) + kLinkStyle + person->GetFullName() + QStringLiteral("</a>");
    return text;
}

// ---- The context

void TextReplacementContext::Set(int index, const void* object, int32_t kind)
{
    if (index < 0 || index >= kSlotCount)
        return;
    slot[index].object = object;
    slot[index].kind = kind;
    personsKnown = false;
}

const void* TextReplacementContext::GetObject(int32_t kind, int n) const
{
    int seen = 0;
    for (const Slot& entry : slot)
        if (entry.kind == kind && ++seen == n)
            return entry.object;
    return nullptr;
}

const CPerson* TextReplacementContext::GetPerson(int n) const
{
    // One walk counting both: the n-th person slot wins as soon as it is met, the n-th of the other person
    // kinds only when the walk finds no n-th person slot.
    int persons = 0;
    int others = 0;
    const Slot* other = nullptr;
    for (const Slot& entry : slot) {
        if (entry.kind == TEXT_KIND_PERSON) {
            if (++persons == n)
                return personOfSlot(entry);
        } else if (!other && isPersonKind(entry.kind) && ++others == n) {
            other = &entry;
        }
    }
    return other ? personOfSlot(*other) : nullptr;
}

const CLeague* TextReplacementContext::GetLeague(int n) const
{
    int seen = 0;
    for (const Slot& entry : slot)
        if (entry.kind == TEXT_KIND_LEAGUE && ++seen == n)
            return static_cast<const CLeague*>(entry.object);
    for (const Slot& entry : slot) {
        if (entry.kind != TEXT_KIND_TEAM || !entry.object)
            continue;
        const CTeam* team = static_cast<const CTeam*>(entry.object);
        if (team->leagueId >= 0)
            return leagueById(team->leagueId);
    }
    return nullptr;
}

const CTeam* TextReplacementContext::GetTeam(int n) const
{
    return static_cast<const CTeam*>(GetObject(TEXT_KIND_TEAM, n));
}

const Game* TextReplacementContext::GetGame() const
{
    return static_cast<const Game*>(GetObject(TEXT_KIND_GAME, 1));
}

const Contract* TextReplacementContext::GetContract() const
{
    return static_cast<const Contract*>(GetObject(TEXT_KIND_CONTRACT, 1));
}

const QString* TextReplacementContext::GetString(int n) const
{
    return static_cast<const QString*>(GetObject(TEXT_KIND_STRING, n));
}

// ---- The scanner

void fillReplacementTokens(const TextReplacementContext* context, QString& text)
{
    // One pass from left to right. Every occurrence of a token gets the value computed at its first occurrence
    // (a drawn name is the same throughout the text), and the scan goes on after each inserted value, so a value
    // holding a token (a name typed as "[%personname]") is never replaced again and again.
    QHash<QString, QString> values;
    int from = 0;
    for (;;) {
        const int open = text.indexOf(QLatin1String("[%"), from);
        if (open < 0)
            return;
        const int close = text.indexOf(QLatin1Char(']'), open + 2);
        if (close < 0)
            return;
        const QString token = text.mid(open, close - open + 1);
        auto known = values.constFind(token);
        if (known == values.constEnd()) {
            QString value = replacementFor(context, token.mid(2, token.size() - 3).toLower());
            if (value.isEmpty())
                value = QStringLiteral(" ");
            known = values.insert(token, value);
        }
        text.replace(open, token.size(), *known);
        from = open + known->size();
    }
}

void fillReplacementTokens(const TEXT_CATEGORY* holder, QString& text)
{
    fillReplacementTokens(holder ? holder->context : nullptr, text);
}

// The same scan as fillReplacementTokens, once, on the template alone.
void ParsedTemplate::parse(const QString& text)
{
    pieces.clear();
    tokens.clear();
    names.clear();
    groups.clear();
    plainNames.clear();
    selectors.clear();
    personForms.clear();
    effectTokens.clear();
    source = text;
    int from = 0;
    for (;;) {
        const int open = text.indexOf(QLatin1String("[%"), from);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 2);
        if (close < 0) {
            if (from < text.size())
                pieces.append({from, text.size() - from, -1, 0, 0});
            return;
        }
        if (open > from)
            pieces.append({from, open - from, -1, 0, 0});
        const QString token = text.mid(open, close - open + 1);
        int index = tokens.indexOf(token);
        if (index < 0) {
            index = tokens.size();
            tokens.append(token);
            names.append(token.mid(2, token.size() - 3).toLower());
            groups.append(replacementGroup(names.last()));
            QString plain;
            int selector = 0;
            if (groups.last() == GROUP_PERSON) {
                plain = names.last();
                selector = takeSelector(plain, 5);
            } else if (groups.last() == GROUP_TEAM) {
                plain = names.last();
                selector = takeSelector(plain, 3);
            }
            plainNames.append(plain);
            selectors.append(selector);
            personForms.append(groups.last() == GROUP_PERSON ? personNameForm(plain) : PERSON_FORM_OTHER);
            if (!tokenIsPlainRead(groups.last(), names.last(), plain, personForms.last()))
                effectTokens.append(index);
            if (groups.last() == GROUP_TEAM && plain == QLatin1String("teamnickname"))
                personForms.last() = TEAM_FORM_NICKNAME;
        }
        pieces.append({open, close - open + 1, index, personForms.at(index), selectors.at(index)});
        from = close + 1;
    }
}

namespace {

// Room for count more characters after size in out, whose room is its own and too small: the text so far kept,
// twice what is wanted taken. The slow road of a fill, out of its way.
__attribute__((noinline)) QChar* growFilled(QString& out, int size, int count, int& room)
{
    out.resize(size);
    out.reserve(2 * (size + count));
    room = out.capacity();
    return reinterpret_cast<QChar*>(out.data_ptr()->data());
}

// The written size set within out's room, which always holds the terminating zero too, without a call.
inline void setFilledSize(QString& out, int size)
{
    QString::DataPtr& data = out.data_ptr();
    data->size = size;
    data->data()[size] = 0;
}

}  // namespace

void ParsedTemplate::fill(const TextReplacementContext* context, QString& out, int at) const
{
    // out's room (a ring string or a step's line keeps its room from text to text) is taken once for the
    // template and its names and grown only for a longer text; the text is written straight into it in one pass.
    if (!out.isDetached() || out.capacity() < at + source.size() + 64)
        out.reserve(at + source.size() + 64);
    QChar* base = reinterpret_cast<QChar*>(out.data_ptr()->data());
    int room = out.capacity();
    int size = at;
    // The first and the second person of the request, looked up on first need (the lookup draws nothing and the
    // context stays as it is for the whole fill). As personOfToken answers: no selector and "#1" name the first
    // person, and a selector without a person of its number falls back on the first.
    // A request that carries its persons has both at hand from the start.
    const bool carried = context && context->personsKnown;
    const CPerson* first = carried ? context->knownPersons[0] : nullptr;
    const CPerson* second = !carried ? nullptr : context->knownPersons[1] ? context->knownPersons[1] : first;
    bool firstKnown = carried;
    bool secondKnown = carried;
    const QChar* const text = source.constData();
    const Piece* const begin = pieces.constData();
    const Piece* const end = begin + pieces.size();
    for (const Piece* piece = begin; piece != end; ++piece) {
        const QChar* chars;
        int count;
        const int form = piece->form;
        static const QChar kSpace = QLatin1Char(' ');
        if (piece->token < 0) {
            chars = text + piece->start;
            count = piece->length;
        } else if (form == PERSON_FORM_LAST || form == PERSON_FORM_FIRST || form == PERSON_FORM_FIRST_LAST) {
            const int n = piece->selector;
            const CPerson* person;
            if (n <= 1) {
                if (!firstKnown) {
                    firstKnown = true;
                    first = context ? context->GetPerson(1) : nullptr;
                }
                person = first;
            } else if (n == 2) {
                if (!secondKnown) {
                    secondKnown = true;
                    second = context ? context->GetPerson(2) : nullptr;
                    if (!second) {
                        if (!firstKnown) {
                            firstKnown = true;
                            first = context ? context->GetPerson(1) : nullptr;
                        }
                        second = first;
                    }
                }
                person = second;
            } else {
                person = context ? context->GetPerson(n) : nullptr;
                if (!person)
                    person = context ? context->GetPerson(1) : nullptr;
            }
            // " " without a person or for an empty name; the two-part form is never empty.
            if (!person) {
                chars = &kSpace;
                count = 1;
            } else if (form != PERSON_FORM_FIRST_LAST) {
                const NameEntry* entry = form == PERSON_FORM_LAST ? person->lastName : person->firstName;
                if (!entry || entry->name.isEmpty()) {
                    chars = &kSpace;
                    count = 1;
                } else {
                    chars = entry->name.constData();
                    count = entry->name.size();
                }
            } else {
                // The first name, a space, and the last name written here; the last name is the piece's text.
                const NameEntry* given = person->firstName;
                const int givenCount = given ? given->name.size() : 0;
                if (size + givenCount + 1 > room)
                    base = growFilled(out, size, givenCount + 1, room);
                if (givenCount > 0)
                    copyChars(base + size, given->name.constData(), givenCount);
                size += givenCount;
                base[size++] = kSpace;
                const NameEntry* family = person->lastName;
                if (!family)
                    continue;
                chars = family->name.constData();
                count = family->name.size();
            }
        } else if (form == TEAM_FORM_NICKNAME) {
            // As get_replacement_team_of answers it, " " for an empty answer.
            const CTeam* team = context && piece->selector > 0 ? context->GetTeam(piece->selector) : nullptr;
            if (!team && context)
                team = context->GetTeam(1);
            const QString nickname = team ? team->GetNickname() : QString();
            const QString name = !team || !nickname.isEmpty() ? QString() : team->GetName(false);
            const QString& value = !nickname.isEmpty() ? nickname : name;
            if (size + value.size() + 1 > room)
                base = growFilled(out, size, value.size() + 1, room);
            if (value.isEmpty()) {
                base[size++] = kSpace;
            } else {
                copyChars(base + size, value.constData(), value.size());
                size += value.size();
            }
            continue;
        } else {
            // A token whose value is worked out (and may draw): the rest of the template the general way, its
            // values computed at their first appearance from here on, as none was before.
            fillFrom(context, out, size, int(piece - begin));
            return;
        }
        if (size + count > room)
            base = growFilled(out, size, count, room);
        copyChars(base + size, chars, count);
        size += count;
    }
    setFilledSize(out, size);
}

void ParsedTemplate::fillFrom(const TextReplacementContext* context, QString& out, int size, int from) const
{
    // The person each selector names, looked up on first need: the context stays as it is for the whole fill and
    // the lookup draws nothing, so one lookup serves every token with that selector. As personOfToken answers:
    // no selector and "#1" name the first person, and a selector without a person of its number falls back on
    // the first.
    const CPerson* first = nullptr;
    bool firstKnown = false;
    const auto firstPerson = [&]() {
        if (!firstKnown) {
            firstKnown = true;
            first = context ? context->GetPerson(1) : nullptr;
        }
        return first;
    };
    const CPerson* persons[6];
    bool personKnown[6] = {false, false, false, false, false, false};
    const auto personFor = [&](int n) -> const CPerson* {
        if (n <= 1)
            return firstPerson();
        if (n > 5) {
            const CPerson* person = context ? context->GetPerson(n) : nullptr;
            return person ? person : firstPerson();
        }
        if (!personKnown[n]) {
            personKnown[n] = true;
            const CPerson* person = context ? context->GetPerson(n) : nullptr;
            persons[n] = person ? person : firstPerson();
        }
        return persons[n];
    };
    static const QChar kSpace = QLatin1Char(' ');
    // A name of the world's table, or nothing for a missing entry; an empty one writes nothing, as before.
    const auto nameOf = [](const NameEntry* entry) -> const QString* { return entry ? &entry->name : nullptr; };
    // A template has a handful of tokens at most; the values of those that are not plain name forms, computed in
    // order of appearance (a value still null is not computed yet: a computed one never is, an empty value is
    // stored as " "). The plain name forms draw nothing, so a second appearance reads the same name again.
    QVarLengthArray<QString, 8> values;
    // Written straight on into out's room, the values worked out in the order the pieces ask for them (so the
    // draws come as they came piece by piece). out holds the text written so far (size characters, not yet set
    // as its size) in the room fill took for the whole template, grown only for a longer text.
    QChar* base = reinterpret_cast<QChar*>(out.data_ptr()->data());
    int room = out.capacity();
    const auto write = [&](const QChar* data, int count) {
        if (size + count > room) {
            out.resize(size);
            out.reserve(2 * (size + count));
            base = out.data();
            room = out.capacity();
        }
        copyChars(base + size, data, count);
        size += count;
    };
    const auto writeText = [&](const QString& value) { write(value.constData(), value.size()); };
    const QChar* const text = source.constData();
    for (int index = from; index < pieces.size(); ++index) {
        const Piece& piece = pieces.at(index);
        if (piece.token < 0) {
            write(text + piece.start, piece.length);
            continue;
        }
        const int form = piece.form;
        if (form == TEAM_FORM_NICKNAME) {
            // As get_replacement_team_of answers it, " " for an empty answer.
            const CTeam* team = context && piece.selector > 0 ? context->GetTeam(piece.selector) : nullptr;
            if (!team && context)
                team = context->GetTeam(1);
            const QString nickname = team ? team->GetNickname() : QString();
            if (!nickname.isEmpty()) {
                writeText(nickname);
            } else {
                const QString name = team ? team->GetName(false) : QString();
                if (name.isEmpty())
                    write(&kSpace, 1);
                else
                    writeText(name);
            }
            continue;
        }
        if (form != PERSON_FORM_OTHER) {
            // " " without a person or for an empty name; the two-part form is never empty.
            const CPerson* person = personFor(piece.selector);
            if (!person) {
                write(&kSpace, 1);
            } else if (form == PERSON_FORM_LAST || form == PERSON_FORM_FIRST) {
                const QString* name = nameOf(form == PERSON_FORM_LAST ? person->lastName : person->firstName);
                if (!name || name->isEmpty())
                    write(&kSpace, 1);
                else
                    writeText(*name);
            } else {
                if (const QString* name = nameOf(person->firstName))
                    writeText(*name);
                write(&kSpace, 1);
                if (const QString* name = nameOf(person->lastName))
                    writeText(*name);
            }
            continue;
        }
        if (values.isEmpty())
            values.resize(names.size());
        QString& value = values[piece.token];
        if (value.isNull()) {
            const int group = groups.at(piece.token);
            value = group == GROUP_PERSON
                        ? replacementOfPerson(personFor(selectors.at(piece.token)), plainNames.at(piece.token))
                        : group == GROUP_TEAM
                        ? get_replacement_team_of(context, plainNames.at(piece.token), selectors.at(piece.token))
                        : replacementInGroup(group, context, names.at(piece.token));
            if (value.isEmpty())
                value = QStringLiteral(" ");
        }
        writeText(value);
    }
    // Within its room, which always holds the terminating zero too: the size set where it is, without a call.
    QString::DataPtr& data = out.data_ptr();
    data->size = size;
    data->data()[size] = 0;
}

void ParsedTemplate::drawOnly(const TextReplacementContext* context) const
{
    // Fill works each token out at its first appearance, in the order of the tokens list, and a person token
    // names the person personOfToken names; the values of the plain reads between them touch nothing.
    for (const int token : effectTokens) {
        const int group = groups.at(token);
        if (group == GROUP_PERSON)
            replacementOfPerson(personOfToken(context, selectors.at(token)), plainNames.at(token));
        else if (group == GROUP_TEAM)
            get_replacement_team_of(context, plainNames.at(token), selectors.at(token));
        else
            replacementInGroup(group, context, names.at(token));
    }
}

// ---- The groups

QString get_replacement_league(const TextReplacementContext* context, const QString& tokenName)
{
    if (!context)
        return QString();
    QString name = tokenName;
    const int n = takeSelector(name, 3);
    const CLeague* league = n > 0 ? context->GetLeague(n) : nullptr;
    if (!league)
        league = context->GetLeague(1);
    if (!league)
        return QString();

    if (name == QLatin1String("leagueabbr") || name == QLatin1String("league abbr"))
        return league->m_sAbbreviation;
    if (name == QLatin1String("leaguename") || name == QLatin1String("league name"))
        return league->GetName();
    if (name == QLatin1String("leagueyear"))
        return g_WorldState ? QString::number(g_WorldState->current_year) : QString();
    if (name == QLatin1String("notable players"))
        return getNotablePlayersText();
    if (name == QLatin1String("leaguefinals")) {
        const CTournament* finals =
            g_TextWorldHooks.playoffTournament ? g_TextWorldHooks.playoffTournament(league) : nullptr;
        if (!finals)
            return tr("Championship");
        return finals->HasGroupStage() ? finals->GetNameWithoutYear() : finals->m_sName;
    }
    return QString();
}

QString get_replacement_other(const TextReplacementContext* context, const QString& name)
{
    const CTeam* team = context ? context->GetTeam(1) : nullptr;
    const Contract* contract = context ? context->GetContract() : nullptr;
    if (name == QLatin1String("arena")) {
        if (context && context->GetGame())
            return QString();
        if (!team)
            return QStringLiteral(" ");
        if (team->arenaId < 0 || team->arenaId >= g_ArenaList.size() || !g_ArenaList.at(team->arenaId))
            return QString();
        return g_ArenaList.at(team->arenaId)->GetName();
    }
    if (name == QLatin1String("season")) {
        if (!g_WorldState)
            return QString();
        return QStringLiteral("%1-%2").arg(g_WorldState->current_year).arg(g_WorldState->current_year + 1);
    }
    if (name.startsWith(QLatin1String("string"))) {
        static const char* const forms[5][2] = {{"string#1", "string1"}, {"string#2", "string2"},
                                                 {"string#3", "string3"}, {"string#4", "string4"},
                                                 {"string#5", "string5"}};
        int n = name == QLatin1String("string") ? 1 : 0;
        for (int i = 0; i < 5 && n == 0; ++i)
            if (name == QLatin1String(forms[i][0]) || name == QLatin1String(forms[i][1]))
                n = i + 1;
        if (n > 0) {
            const QString* value = context ? context->GetString(n) : nullptr;
            return value ? *value : QString();
        }
    }
    if (name == QLatin1String("contract years"))
        return contract ? QString::number(contract->GetYearsLeft()) : QString();
    if (name == QLatin1String("contract years word")) {
        if (!contract)
            return QString();
        const uint16_t years = contract->GetYearsLeft();
        return QString::number(years) + (years == 1 ? tr(" year") : tr(" years"));
    }
    if (name == QLatin1String("contract salary average")) {
        if (!contract || contract->GetYearsLeft() == 0)
            return QString();
        return moneyToString(contract->GetTotalValue() / contract->GetYearsLeft());
    }
    if (name == QLatin1String("contract salary total"))
        return contract ? moneyToString(contract->GetTotalValue()) : QString();
    if (name == QLatin1String("local tv deal length"))
        return team ? QString::number(team->localTvSeasonsLeft) : QString();
    if (name == QLatin1String("local tv money"))
        return team ? moneyToString(team->localTvRevenue) : QString();
    if (name == QLatin1String("national tv deal length") || name == QLatin1String("national tv money")) {
        const CLeague* league = context ? context->GetLeague(1) : nullptr;
        if (!league)
            return QString();
        if (name == QLatin1String("national tv deal length"))
            return g_TextWorldHooks.nationalTvDealLength
                ? QString::number(g_TextWorldHooks.nationalTvDealLength(league))
                : QString();
        return g_TextWorldHooks.nationalTvMoney ? moneyToString(g_TextWorldHooks.nationalTvMoney(league)) : QString();
    }
    if (name == QLatin1String("month") || name == QLatin1String("month previous")) {
        if (!g_WorldState)
            return QString();
        int month = g_WorldState->current_date.month();
        if (name == QLatin1String("month previous"))
            month = month == 1 ? 12 : month - 1;
        return monthName(month);
    }
    if (name == QLatin1String("worldyear"))
        return g_WorldState ? QString::number(g_WorldState->current_date.year()) : QString();
    return name;
}

QString get_replacement_player(const TextReplacementContext* context, const QString& tokenName)
{
    if (!context)
        return QString();
    QString name = tokenName;
    const int n = takeSelector(name, 5);
    const CPerson* person = n > 0 ? context->GetPerson(n) : nullptr;
    if (!person)
        person = context->GetPerson(1);
    if (!person)
        return QString();
    const CPlayer* player = asPlayer(person);

    if (name == QLatin1String("playerlink"))
        return playerLinkText(person);
    if (!player)
        return QString();  // the remaining tokens read player data
    if (name == QLatin1String("playerposition"))
        return player->GetPositionNameLower();
    if (name == QLatin1String("playerposition abbr"))
        return player->GetPositionShort(true);
    if (name == QLatin1String("playerposition capital"))
        return player->GetPositionName();
    const GoalieSeasonLine* line = player->GameGoalieSeasonLine;
    if (name == QLatin1String("game goalie wins"))
        return line ? QString::number(line->wins) : QString();
    if (name == QLatin1String("game goalie losses"))
        return line ? QString::number(line->losses) : QString();
    if (name == QLatin1String("game goalie ties"))
        return line ? QString::number(line->tiesOvertimeLosses) : QString();
    if (name == QLatin1String("game goalie gaa")) {
        if (!line)
            return QString();
        if (line->timePlayed / 60 == 0)
            return QStringLiteral("0.00");
        return numberText(2, double(line->goalsAgainst) * 60.0 / (double(line->timePlayed) / 60.0));
    }
    return QString();
}

QString get_replacement_team(const TextReplacementContext* context, const QString& tokenName)
{
    if (!context)
        return QStringLiteral(" ");
    QString name = tokenName;
    const int n = takeSelector(name, 3);
    return get_replacement_team_of(context, name, n);
}

QString get_replacement_team_of(const TextReplacementContext* context, const QString& name, int n)
{
    if (!context)
        return QStringLiteral(" ");
    const CTeam* team = n > 0 ? context->GetTeam(n) : nullptr;
    if (!team)
        team = context->GetTeam(1);
    if (!team)
        return QStringLiteral(" ");
    const CLeague* league = leagueById(team->leagueId);

    // The play-by-play's commonest team tokens first; a name matches one of the names below at most, so the
    // order of the tests does not change the answer.
    if (name == QLatin1String("teamnickname"))
        return team->GetNickname().isEmpty() ? team->GetName(false) : team->GetNickname();
    if (name == QLatin1String("teamlink nick") || name == QLatin1String("teamlink nickname"))
        return team->GetLinkText(true, false, false, false);
    if (name == QLatin1String("teamname"))
        return team->GetName(false);

    if (name == QLatin1String("team record num")) {
        const TeamStatLine& s = team->currentStatLine;
        return ConvertHomeAwayRecordToString(
            league, uint16_t(s.regulationWins + s.overtimeWins + s.shootoutWins), s.regulationLosses,
            uint16_t(s.overtimeLosses + s.shootoutLosses), s.ties);
    }
    if (name == QLatin1String("team division") || name == QLatin1String("team division position")) {
        const int state = divisionState(team, league);
        if (state == -1)
            return QStringLiteral(" ");
        if (state == -2)
            return QString();
        if (name == QLatin1String("team division"))
            return state == 1 ? league->GetDivisionName(team->divisionIndex) : league->GetName();
        QList<CTeam*> standings;
        const_cast<CLeague*>(league)->GetStandings(standings, -1, state == 1 ? team->divisionIndex : -1);
        return ordinalText(standings.indexOf(const_cast<CTeam*>(team)) + 1);
    }
    if (name == QLatin1String("team best player"))
        return personTeamLine(g_TextWorldHooks.bestPlayer ? g_TextWorldHooks.bestPlayer(team) : nullptr);
    if (name == QLatin1String("team best prospect"))
        return personTeamLine(g_TextWorldHooks.bestProspect ? g_TextWorldHooks.bestProspect(team) : nullptr);
    if (name == QLatin1String("team budget"))
        return moneyToString(team->playerBudget);
    if (name == QLatin1String("team payroll"))
        return moneyToString(g_TextWorldHooks.payroll ? g_TextWorldHooks.payroll(team, false) : team->payroll);
    if (name == QLatin1String("team caphit"))
        return g_TextWorldHooks.payroll ? moneyToString(g_TextWorldHooks.payroll(team, true)) : QString();
    if (name == QLatin1String("team season objective"))
        return g_TextWorldHooks.ownerGoalText ? g_TextWorldHooks.ownerGoalText(team) : QString();
    if (name == QLatin1String("team number champions"))
        return g_TextWorldHooks.championships ? QString::number(g_TextWorldHooks.championships(team)) : QString();
    if (name == QLatin1String("teamlink"))
        return team->GetLinkText(false, false, false, false);
    if (name == QLatin1String("teamlink nick leagueabb")) {
        QString text = team->GetLinkText(true, false, false, false);
        if (league)
            text += QStringLiteral(" (%1)").arg(league->m_sAbbreviation);
        return text;
    }
    if (name == QLatin1String("teamlink nickonly"))
        return team->GetLinkText(true, true, false, false);
    if (name == QLatin1String("teamname nick") || name == QLatin1String("teamname nickname")) {
        QString text = team->GetName(true);
        if (!team->GetNickname().isEmpty())
            text += QLatin1Char(' ') + team->GetNickname();
        return text;
    }
    return name;
}

QString get_replacement_person_name(const CPerson* person)
{
    if (!person)
        return QStringLiteral(" ");
    if (g_Random.rand() <= 0.5)
        return person->GetFirstName() + QLatin1Char(' ') + person->GetLastName();
    return g_Random.rand() <= 0.5 ? person->GetFirstName() : person->GetLastName();
}

QString get_replacement_person(const TextReplacementContext* context, const QString& tokenName)
{
    QString name = tokenName;
    const int n = takeSelector(name, 5);
    return get_replacement_person_of(context, name, n);
}

QString get_replacement_person_of(const TextReplacementContext* context, const QString& name, int n)
{
    return replacementOfPerson(personOfToken(context, n), name);
}

namespace {

QString replacementOfPerson(const CPerson* person, const QString& name)
{
    if (name == QLatin1String("personname"))
        return get_replacement_person_name(person);
    if (!person)
        return QStringLiteral(" ");

    if (name == QLatin1String("personname f"))
        return person->GetFirstName();
    if (name == QLatin1String("personname l") || name == QLatin1String("personnamegame l"))
        return person->GetLastName();
    if (name == QLatin1String("personname f l") || name == QLatin1String("person descriptor leading")
        || name == QLatin1String("person descriptor trailing"))
        return person->GetFirstName() + QLatin1Char(' ') + person->GetLastName();
    if (name == QLatin1String("personname l, f"))
        return person->GetLastName() + QStringLiteral(", ") + person->GetFirstName();
    if (name == QLatin1String("personname descriptor"))
        return g_Random.rand() <= 0.5 ? person->GetFirstName() : person->GetLastName();
    if (name == QLatin1String("personnickname"))
        return person->GetNickName();
    if (name == QLatin1String("personage"))
        return QString::number(person->GetAge());
    if (name == QLatin1String("personlink") || name == QLatin1String("personlink f l"))
        return personLink(person, true);
    if (name == QLatin1String("personlink descriptor"))
        return personLink(person, false);
    if (name == QLatin1String("personlink f"))
        return person->GetFirstNameLinkHtml(linksRetired(person));
    if (name == QLatin1String("personlink l"))
        return person->GetLastNameLinkHtml(linksRetired(person));
    if (name == QLatin1String("person height"))
        return person->GetHeightText();
    if (name == QLatin1String("person weight"))
        return person->GetWeightText();
    if (name == QLatin1String("person gm contract salary") || name == QLatin1String("person gm contract years")) {
        if (person->job == JOB_PLAYER)
            return QString();  // staff data only
        const CPersonal* staff = static_cast<const CPersonal*>(person);
        return name == QLatin1String("person gm contract salary") ? moneyToString(staff->salary)
                                                                  : QString::number(staff->contractYears);
    }
    if (name == QLatin1String("personhometown"))
        return g_TextWorldHooks.birthCityName ? g_TextWorldHooks.birthCityName(person) : QString();
    if (name == QLatin1String("personnation")) {
        for (const Nation* nation : g_NationList)
            if (nation && nation->id == int32_t(person->nation))
                return nation->GetName();
        return QStringLiteral(" ");
    }
    return name;
}

}  // namespace

QString get_replacement_stats(const TextReplacementContext* context, const QString& name)
{
    const CPlayer* player = context ? asPlayer(context->GetPerson(1)) : nullptr;
    if (!player)
        return QString();
    const SkaterTotals& s = player->SkaterTotals();
    const GoalieTotals& g = player->GoalieTotals();
    struct Count
    {
        const char* name;
        int value;
    };
    const Count counts[] = {
        {"skater_gamesplayed", s.GamesPlayed}, {"skater_goals", s.Goals},
        {"skater_assists", s.Assists},         {"skater_points", s.Points},
        {"skater_penaltymins", s.PenaltyMinutes}, {"skater_plusminus", s.PlusMinus},
        {"skater_gwg", s.GameWinningGoals},    {"skater_gfg", s.FirstGoals},
        {"skater_shg", s.ShorthandedGoals},
        {"skater_ppg", s.PowerPlayGoals},      {"skater_ppa", s.PowerPlayAssists},
        {"skater_sha", s.ShorthandedAssists},  {"goaliegamesplayed", g.GamesPlayed},
        {"goaliew", g.Wins},                   {"goaliel", g.Losses},
        {"goalieso", g.Shutouts},              {"goaliesaves", g.Saves},
        {"goaliega", g.GoalsAgainst},          {"goaliet", g.TiesOrOvertimeLosses},
        {"goalieotl", g.TiesOrOvertimeLosses}, {"goalie goals", g.Goals},
        {"goalie assists", g.Assists},         {"goalie points", g.Points},
        {"goalie pim", g.PenaltyMinutes},
    };
    for (const Count& count : counts)
        if (name == QLatin1String(count.name))
            return QString::number(count.value);
    if (name == QLatin1String("skater_shootpercentage"))
        return numberText(1, s.ShootingPercentage);
    if (name == QLatin1String("goalieminsplayed"))
        return clockText(g.TimePlayed, true);
    if (name == QLatin1String("goaliegaa"))
        return numberText(2, g.GoalsAgainstAverage);
    if (name == QLatin1String("goaliesvpercent"))
        return fractionText(g.SavePercentage);
    return QString();
}

QString get_replacement_game(const TextReplacementContext* context, const QString& name)
{
    const Game* game = context ? context->GetGame() : nullptr;
    if (!game)
        return QStringLiteral(" ");
    if (name == QLatin1String("game arena")) {
        // A game without an arena of its own (-1) is played at the home team's arena.
        int32_t arenaId = game->m_iArenaId;
        if (arenaId == -1) {
            const CTeam* home = teamAt(teamListOf(*game), game->m_nHomeTeamId);
            if (!home)
                return QString();
            arenaId = home->arenaId;
        }
        if (arenaId < 0 || arenaId >= g_ArenaList.size() || !g_ArenaList.at(arenaId))
            return QString();
        return g_ArenaList.at(arenaId)->GetName();
    }
    if (name == QLatin1String("game competition"))
        return game->GetTypeName();
    if (name == QLatin1String("game attendance"))
        return groupedNumberText(game->m_iAttendance);
    if (name == QLatin1String("game faceoff won")) {
        const QList<CTeam*>& teams = teamListOf(*game);
        TextMatchState match;
        const bool home = readTextMatchState(match) && match.homeWonLastFaceoff;
        const CTeam* team = teamAt(teams, home ? game->m_nHomeTeamId : game->m_nAwayTeamId);
        return team ? team->GetName(false) : QString();
    }
    if (name == QLatin1String("game score")) {
        const int high = qMax(game->m_nHomeGoals, game->m_nAwayGoals);
        const int low = qMin(game->m_nHomeGoals, game->m_nAwayGoals);
        return QStringLiteral("%1 - %2").arg(high).arg(low);
    }
    return QString();
}

QString get_replacement_injury(const TextReplacementContext* context, const QString& name)
{
    const CPlayer* player = context ? asPlayer(context->GetPerson(1)) : nullptr;
    const InjuryType* injury = nullptr;
    if (player && player->InjuryId >= 0 && player->InjuryId < g_InjuryTypeList.size())
        injury = g_InjuryTypeList.at(player->InjuryId);
    if (!injury) {
        traceLine(QStringLiteral("TextEngine get_replacement_injury - Injury -> NULL "));
        return QStringLiteral(" ");
    }
    if (name == QLatin1String("injuryevent")) {
        if (!context->GetGame())
            return QStringLiteral(" ");
        static const char* const events[4] = {"colliding with an opponent", "skating", "colliding with the boards",
                                              "colliding with the goal"};
        const int which = int(g_Random.rand() * 4.0);
        return which < 4 ? tr(events[which]) : QString();
    }
    if (name == QLatin1String("injury"))
        return injury->name.toLower();
    if (name == QLatin1String("injury capital"))
        return injury->name;
    if (name == QLatin1String("injurydescription"))
        return injury->text.toLower();
    if (name == QLatin1String("injurydescription capital"))
        return injury->text;
    if (name == QLatin1String("injurytime") || name == QLatin1String("injurytime capital"))
        return durationText(player->InjuryDaysLeft);
    if (name == QLatin1String("injurydate"))
        return g_WorldState ? shortDateText(g_WorldState->current_date) : QString();
    return name;
}
