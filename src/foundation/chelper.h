// CHelper: the program-wide helper object shared by the screens: progress signals, default pictures, the player filter.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <cstdint>
#include <functional>

class CPlayer;
class CTeam;

// The player-list filter that every filtered player list applies; the filter dialog copies it to its widgets.
struct PlayerFilter
{
    int32_t minAge = 13;  // 0: no lower limit
    int32_t maxAge = 99;  // 99: no upper limit
    bool goalie = true;
    bool leftDefender = true;
    bool rightDefender = true;
    bool leftWing = true;
    bool center = true;
    bool rightWing = true;
    double minAbility = 0.0;  // stars
    double maxAbility = 99.0;
    double minPotential = 0.0;
    double maxPotential = 99.0;
    bool signable = false;  // only players the user's team may sign
    bool rfa = true;
    bool ufa = true;
    bool rookie = false;
    int32_t selectedLeague = -1;  // -1 all leagues
    int32_t selectedNation = -1;  // -1 all nations
};

// Team and player rules the filter asks of other parts of the program. An empty hook lets the player through
// that test (may sign: yes; overage count: 0; rookie: yes).
struct PlayerFilterServices
{
    std::function<bool(const CTeam* team, const CPlayer* player, bool allowOfferSheet)> maySignPlayer;
    std::function<int32_t(const CTeam* team)> countOveragePlayers;
    std::function<bool(const CPlayer* player, int32_t leagueId)> isRookie;
};
extern PlayerFilterServices g_PlayerFilterServices;

class CHelper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAnimationFrames = 73;  // entries 1-72 hold the frames, entry 0 stays empty

    explicit CHelper(QObject* parent = nullptr);
    ~CHelper() override;

    // Two counts joined by a hyphen ("4-2"): series results and win-loss records.
    static QString GetPairText(uint16_t first, uint16_t second);
    // The value of a rating column when it lies in 0 to 21; anything else, negatives included, gives 21.
    static int16_t ClampRating(int16_t value);

    // Every filter field back to its default.
    void ResetFilter();
    // Whether the player belongs in a filtered list. skipSigningCheck leaves out the may-sign test for callers
    // that make it themselves; overageCount is the user's team's overage-player count when known, else -1.
    bool PlayerPassesFilter(const CPlayer* player, bool skipSigningCheck = false, int32_t overageCount = -1) const;
    // The star value a filter bound is compared with: rating minus 4.5, not below 0, down to a multiple of 0.5.
    static double FilterStarValue(double rating);

    // The folders the program's default portraits lie in: the user-data folder's "misc", then the default data's
    // (a user folder installed by an older version may lack them).
    static QStringList DefaultPictureFolders();
    // Loads the default portraits, each from the first folder that holds a readable copy: the open game's picture
    // folder (players' or staff's; empty when no game is open), then the program's folders. One found nowhere is
    // left empty.
    void LoadDefaultPictures(const QString& gamePlayerFolder = QString(), const QString& gameStaffFolder = QString());

    // The portraits of a skater, a goalie and a staff member without a picture of their own. Images, not pixmaps:
    // the core reads them, and runs without a window in the tests and the game threads.
    QImage defaultSkaterPicture;
    QImage defaultGoaliePicture;
    QImage defaultPersonnelPicture;
    QPixmap simAnimationIcons[kAnimationFrames];
    PlayerFilter filter;

signals:
    void OpenProgressBar(int steps);
    void CloseProgressBar();
    void UpdateProgressBar(int done, QString caption);
};

// The helper object; created by the main window at start-up, null before.
extern CHelper* g_CHelper;
