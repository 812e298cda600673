// Link targets: the key table, the numbers after "#" and the screens the links lead to.
#include "app/navigation/link_targets.h"

#include <QtCore/QStringList>

namespace {

struct KeyRow
{
    // Matched case-sensitively and anywhere in the target text, not just at its start.
    const char* key;
    LinkKind kind;
};

// Tested in this order; the first key the target contains decides. Longer keys that contain shorter ones come
// first ("TEAMINFO" before "TEAM", "player_career_retired" before "player").
const KeyRow kKeys[] = {
    {"storyline", LinkKind::StorylineAnswer},
    {"pmanswer", LinkKind::PrivateMessageAnswer},
    {"central_scouting_1", LinkKind::CentralScouting},
    {"central_scouting_2", LinkKind::CentralScouting},
    {"central_scouting_3", LinkKind::CentralScouting},
    {"central_scouting_4", LinkKind::CentralScouting},
    {"page", LinkKind::Page},
    {"draft", LinkKind::Draft},
    {"game_result_po", LinkKind::GameResultPlayoff},
    {"game_result", LinkKind::GameResult},
    {"TEAMINFO", LinkKind::TeamInfo},
    {"nationalteam", LinkKind::NationalTeam},
    {"team", LinkKind::Team},
    {"TEAM", LinkKind::Team},
    {"league_standings", LinkKind::LeagueStandings},
    {"LEAGUE_STANDINGS", LinkKind::LeagueStandings},
    {"league", LinkKind::League},
    {"LEAGUE", LinkKind::League},
    {"player_game", LinkKind::PlayerGame},
    {"player_career_retired", LinkKind::PlayerCareerRetired},
    {"player_retired", LinkKind::PlayerRetired},
    {"player_career", LinkKind::PlayerCareer},
    {"player", LinkKind::Player},
    {"PLAYER", LinkKind::Player},
    {"personal", LinkKind::Personal},
    {"PERSONAL", LinkKind::Personal},
};

// The allow-list for page links: parseLinkTarget rejects a page number whose screen is not here,
// so a new page link does nothing until its screen is added.
const ScreenId kPageScreens[] = {ScreenId::Roster,         ScreenId::Lineup,        ScreenId::ManagerNews,
                                 ScreenId::Scouting,       ScreenId::Draft,         ScreenId::ManagerOptions,
                                 ScreenId::LeagueRoster,   ScreenId::ProtectPlayers, ScreenId::TeamHome,
                                 ScreenId::PossibleFreeAgents, ScreenId::UnsignedDraftees, ScreenId::JobOffers};

// A base-10 integer of 0 or more; -1 for anything else (empty, words, a negative number).
int readCount(const QString& text)
{
    // toInt also clears ok when the number does not fit an int, so an overflowing id ends up as -1
    // like a word does. As negative numbers are refused too, -1 can only mean "unreadable" to the
    // callers.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value >= 0 ? value : -1;
}

// Any base-10 integer, for page arguments, which name list kinds such as -3.
bool readInteger(const QString& text, int& value)
{
    bool ok = false;
    // On failure toInt stores 0 in value, so value may be used only when the result is true.
    // parseLinkTarget drops the whole target in that case.
    value = text.toInt(&ok, 10);
    return ok;
}

LinkTarget none()
{
    // A default target has kind None and both numbers at -1. Each rejecting path returns this
    // fresh one, so a half-filled target never reaches the caller.
    return LinkTarget();
}

}  // namespace

bool isPageLinkScreen(ScreenId screenId)
{
    for (ScreenId id : kPageScreens)
        if (id == screenId)
            return true;
    return false;
}

LinkTarget parseLinkTarget(const QString& text)
{
    const KeyRow* found = nullptr;
    // Counts the rows passed before the match. Only the central scouting case reads it, which ties
    // that case to the position of its rows in kKeys.
    int keyIndex = 0;
    for (const KeyRow& row : kKeys) {
        if (text.contains(QLatin1String(row.key), Qt::CaseSensitive)) {
            found = &row;
            break;
        }
        ++keyIndex;
    }
    if (!found)
        return none();

    LinkTarget target;
    target.kind = found->kind;
    const int hash = text.indexOf(QLatin1Char('#'));
    // Everything behind the first "#", further "#" signs included. It is empty both without a "#"
    // and with nothing after it, and readCount turns either into -1.
    const QString after = hash < 0 ? QString() : text.mid(hash + 1);

    switch (found->kind) {
    case LinkKind::CentralScouting:
        // "central_scouting_1" sits at index 2 and gives 0, "central_scouting_3" at index 4 gives
        // 2. Inserting or moving a row above these four shifts the result, so the 2 must change
        // with the table.
        target.number = keyIndex - 2;  // the four keys follow the two answer keys
        return target;
    case LinkKind::StorylineAnswer:
    case LinkKind::PrivateMessageAnswer: {
        const int slash = after.indexOf(QLatin1Char('/'));
        if (hash < 0 || slash < 0)
            return none();
        // "storyline#12/3" leaves "12/3" after the hash: number becomes 12 and second 3.
        // "storyline#12/" has an empty second part, reads as -1 and is rejected below.
        target.number = readCount(after.left(slash));
        target.second = readCount(after.mid(slash + 1));
        if (target.number < 0 || target.second < 0)
            return none();
        return target;
    }
    case LinkKind::Page: {
        const int semicolon = after.indexOf(QLatin1Char(';'));
        // The argument after ";" is optional: "page#5" reads 5 and leaves second at -1, while
        // "page#5;-3" reads 5 and then -3.
        target.number = readCount(semicolon < 0 ? after : after.left(semicolon));
        // The tests run left to right, so screenIdOfNumber is asked only about a number of 0 or
        // more.
        if (hash < 0 || target.number < 0 || !isPageLinkScreen(screenIdOfNumber(target.number)))
            return none();
        // A semicolon promises an argument: with nothing or a word behind it the whole link is
        // rejected, not just the argument.
        if (semicolon >= 0 && !readInteger(after.mid(semicolon + 1), target.second))
            return none();
        return target;
    }
    case LinkKind::GameResultPlayoff: {
        // Selects the manager's league in any case; a game only when both numbers are there.
        const QStringList parts = text.split(QLatin1Char('#'));
        // "game_result_po#12#3" splits into three parts and gives game 12, tournament 3.
        // "game_result_po#12" has two parts, so it keeps its kind with namesGame false and both
        // numbers at -1; callers must test namesGame before using them.
        if (parts.size() >= 3) {
            const int game = readCount(parts.at(1));
            const int tournament = readCount(parts.at(2));
            if (game >= 0 && tournament >= 0) {
                target.number = game;
                target.second = tournament;
                target.namesGame = true;
            }
        }
        return target;
    }
    default:
        // One number must fill the rest of the text: "player#12" gives 12, but "player#12#3"
        // leaves "12#3", which is no integer and names nothing.
        target.number = hash < 0 ? -1 : readCount(after);
        if (target.number < 0)
            return none();
        return target;
    }
}

ScreenId linkSameScreenId(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Draft:
        return ScreenId::Draft;
    case LinkKind::GameResultPlayoff:
    case LinkKind::GameResult:
        return ScreenId::Boxscore;
    case LinkKind::TeamInfo:
        return ScreenId::TeamHome;
    case LinkKind::NationalTeam:
    case LinkKind::Team:
        return ScreenId::Roster;
    case LinkKind::LeagueStandings:
        return ScreenId::Standings;
    case LinkKind::League:
        return ScreenId::LeagueHome;
    case LinkKind::PlayerCareerRetired:
    case LinkKind::PlayerRetired:
    case LinkKind::PlayerCareer:
    case LinkKind::Player:
        return ScreenId::PlayerInfo;
    case LinkKind::Personal:
        return ScreenId::StaffInfo;
    // Covers None, both answer kinds, central scouting, page links and player games. linkScreenId
    // still finds a screen for the last three itself, so those links open it even when it is
    // already on view.
    default:
        return ScreenId::None;
    }
}

ScreenId linkScreenId(const LinkTarget& target)
{
    switch (target.kind) {
    case LinkKind::None:
    case LinkKind::StorylineAnswer:
    case LinkKind::PrivateMessageAnswer:
        return ScreenId::None;
    case LinkKind::CentralScouting:
        return ScreenId::CentralScouting;
    case LinkKind::Page:
        return screenIdOfNumber(target.number);
    case LinkKind::PlayerGame:
        return ScreenId::GameReport;
    default:
        // The remaining kinds open the very screen that they refresh, so the mapping is kept once
        // in linkSameScreenId and a change there affects both functions.
        return linkSameScreenId(target.kind);
    }
}
