// Link targets of the texts shown to the user: what a clicked "kind#id" target names and which screen it opens.
#pragma once

#include "foundation/screen_id.h"

#include <QtCore/QString>

enum class LinkKind {
    None,  // no key, a missing or unreadable number, a negative number: the click does nothing
    StorylineAnswer,       // "storyline#message/answer"
    PrivateMessageAnswer,  // "pmanswer#message/code"
    CentralScouting,       // "central_scouting_1" .. "_4": number = 0 .. 3
    Page,                  // "page#id" or "page#id;arg"
    Draft,
    GameResultPlayoff,     // "game_result_po#game#tournament"
    GameResult,
    TeamInfo,
    NationalTeam,
    Team,
    LeagueStandings,
    League,
    PlayerGame,
    PlayerCareerRetired,
    PlayerRetired,
    PlayerCareer,
    Player,
    Personal,
};

struct LinkTarget
{
    LinkKind kind = LinkKind::None;
    // The id the target names: player, staff, team, league, draft, game, message, the central scouting page, or
    // the screen id of a page link.
    int number = -1;
    // The answer of a storyline or private-message link, the tournament of a playoff game, or a page link's
    // argument (-1 when it has none).
    int second = -1;
    // A playoff game link names both its game and its tournament; without them it only selects the league.
    bool namesGame = false;
};

// Reads a link target. The keys are found as case-sensitive substrings, in a fixed order (the first found
// decides), so "teamInfo#4" acts as a team link and "personal_retired#2" as a staff link. A target whose number is
// missing, is no integer or is negative names nothing: "player" alone does not open player 0.
LinkTarget parseLinkTarget(const QString& text);

// The screen id whose being on view turns the link into a refresh of that screen; none when the link always opens.
ScreenId linkSameScreenId(LinkKind kind);

// The screen id the link leads to; none for an answer that opens no screen by itself, a page id that is not one of
// the page links, or a target that names nothing.
ScreenId linkScreenId(const LinkTarget& target);

// The screen ids that page links may name.
bool isPageLinkScreen(ScreenId screenId);
