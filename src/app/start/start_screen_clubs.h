// The clubs whose logos the start screen shows and the file names of their pictures. Needs nothing but Qt Core:
// the picture generator is built from the same source.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

constexpr int kStartClubCount = 31;

// Full names in alphabetical order. Clubs of our own until an authored world's top league can name them.
const QStringList& startScreenClubs();

// The logo file of a club: its full name in lower case with every blank and full stop replaced by "_", and ".png".
QString startScreenLogoFileName(const QString& clubName);

// The two pictures at the ends of the strip.
QString westernConferencePicture();  // "western_conference.png"
QString easternConferencePicture();  // "eastern_conference.png"
