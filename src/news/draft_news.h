// The draft's news and letters: the class preview, a club's own evaluation, the pick order with the lottery,
// and the end of a manager's draft. (The rules letter and the salary-floor warning that a draft's end sends are
// the league letters of news/league_news.h.) Every text is written here; none comes from the text engine. An
// item whose league, club, manager or draft is missing is not sent (a trace line says so); a pick-order entry
// that names no club is left out of the list.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;

// League news with the class's best prospects (at most 25, best first).
void PostDraftPreviewNews(CLeague* league, int32_t draftId, const QList<CPlayer*>& prospects);
// A letter to the club's general manager in which the evaluator (a scout or the assistant coach) ranks the class.
void PostDraftRankingNews(CTeam* club, CPersonal* evaluator, int32_t draftId, const QList<CPlayer*>& prospects);
// League news with the draft date, the lottery winners (team ids, -1 none) and the first two rounds.
void PostDraftOrderNews(CLeague* league, int32_t draftId, int32_t winner1, int32_t winner2, int32_t winner3);
// The letter to the club's manager whose part of the draft is over.
void PostDraftConcludedNews(CTeam* club, int32_t draftId);
