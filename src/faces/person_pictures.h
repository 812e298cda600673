// What the portrait and helmet pictures keep on the records: a person's face and picture state, a club's helmet
// design and the season picture its helmet was copied from. The face system calls these after it draws.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CPerson;
class CTeam;
class FaceData;

// The person's face, made (empty) when he has none yet.
FaceData& personFace(CPerson& person);
// His face was read from a photofit file: the pictures are drawn anew from it and it is his picture's source.
void notePhotofitPicture(CPerson& person);
// His portrait was drawn and saved: a drawn picture unless it came from a photofit.
void noteDrawnPicture(CPerson& person);

// The club's helmet picture (home or away) now comes from that design (-1: a picture of its own).
void setHelmetDesign(CTeam& club, int32_t designId, bool away);
// The season picture the club's helmet was last copied from (empty: none); the away helmet as the home one.
void keepHelmetSource(CTeam& club, bool away, const QString& path);
void awayHelmetAsHome(CTeam& club);
