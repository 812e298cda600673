// The day advance's club steps of the cap and the signing windows, and the periodic
// release of cached pictures.
#pragma once

class QDate;

// The clubs of playable leagues: the in-season cap in the regular season of a capped league and the signing
// windows, every day.
void runClubCapRoutines(const QDate& today);
// With the normal logo cache on the 1st of every month but July, and on every 30 June whatever the setting:
// the leagues', tournaments' and clubs' cached pictures are freed and every face is drawn again.
void releaseCachedPictures(const QDate& today);
