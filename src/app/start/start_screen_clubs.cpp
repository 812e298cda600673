// The start screen's clubs and the file names of their pictures.
#include "app/start/start_screen_clubs.h"

// Supplies the club names and derives the picture file names from them. The names are the only
// link between a club and its logo, so changing one also changes the file that is looked for.
const QStringList& startScreenClubs()
{
    // Built on the first call and kept, so the returned reference stays valid. The list must hold
    // kStartClubCount names, because startScreenGeometry() places logos by position: the first
    // fifteen, up to Memphis, form the upper row.
    static const QStringList clubs = {
        QStringLiteral("Albany Ironclads"),         QStringLiteral("Anchorage Glaciers"),
        QStringLiteral("Austin Lodestars"),         QStringLiteral("Baltimore Tidewaters"),
        QStringLiteral("Boise Foothillers"),        QStringLiteral("Charleston Marshlanders"),
        QStringLiteral("Cincinnati Riverboats"),    QStringLiteral("Denver Highlanders"),
        QStringLiteral("Des Moines Harvesters"),    QStringLiteral("Halifax Beacons"),
        QStringLiteral("Hamilton Forgemen"),        QStringLiteral("Kansas City Stockmen"),
        QStringLiteral("Louisville Thoroughbreds"), QStringLiteral("Madison Lakemen"),
        QStringLiteral("Memphis Paddlewheels"),     QStringLiteral("Oklahoma City Windriders"),
        QStringLiteral("Omaha Plainsmen"),          QStringLiteral("Portland Cascades"),
        QStringLiteral("Providence Quarrymen"),     QStringLiteral("Quebec Sentinels"),
        QStringLiteral("Regina Badlanders"),        QStringLiteral("Sacramento Prospectors"),
        QStringLiteral("Saskatoon Grainmen"),       QStringLiteral("Spokane Sawmillers"),
        QStringLiteral("St. Paul Frostbiters"),     QStringLiteral("Tacoma Rainmakers"),
        QStringLiteral("Tucson Saguaros"),          QStringLiteral("Victoria Tallships"),
        QStringLiteral("Wichita Windmills"),        QStringLiteral("Winnipeg Frostmen"),
        QStringLiteral("Worcester Canalers"),
    };
    return clubs;
}

QString startScreenLogoFileName(const QString& clubName)
{
    // "St. Paul Frostbiters" becomes "st__paul_frostbiters.png": the full stop and the blank each
    // leave their own underscore.
    QString name = clubName.toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    // The extension is added after the replacements, or its full stop would become an underscore
    // too.
    return name + QStringLiteral(".png");
}

QString westernConferencePicture()
{
    return QStringLiteral("western_conference.png");
}

QString easternConferencePicture()
{
    return QStringLiteral("eastern_conference.png");
}
