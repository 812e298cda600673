// The day advance's periodic release of the cached pictures.
#pragma once

class QDate;

// With the normal logo cache on the 1st of every month but July, and on every 30 June whatever the setting:
// the leagues', tournaments' and clubs' cached pictures are freed and every face is drawn again.
void releaseCachedPictures(const QDate& today);
