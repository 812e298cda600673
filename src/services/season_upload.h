// The season upload to the online account: at the change of season the human manager's regular season with his
// club goes to the service as one log event, in challenge mode and while the user is signed in.
#pragma once

#include "services/online_backend.h"
#include "sim/season_change.h"

class CPersonal;

// The attributes of the manager's season that ends now: his season score, the year, his club's wins, losses,
// overtime losses and points, whether it reached and won the playoffs, its name and the world's id (the moment
// the world's manager was made, as a decimal text). False when he has no club or no record of the season.
bool collectSeasonUpload(const CPersonal& manager, EventAttributes& attributes);

// The reporter the day advance calls at the change of season; it sends through ONLINE_BACKEND.
class OnlineSeasonReporter : public SeasonScoreReporter
{
public:
    void postSeasonScore(const CPersonal& manager) override;
    int sent = 0;  // seasons sent this run
};
