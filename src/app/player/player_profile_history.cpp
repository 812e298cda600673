// The player profile's history entry: packing and reading back its six values.
#include "app/player/player_profile_history.h"

#include "app/navigation/screen_history.h"

bool isPlayerProfilePage(int page)
{
    return page >= 0 && page < kPlayerProfilePageCount;
}

bool PlayerProfileState::operator==(const PlayerProfileState& o) const
{
    return playerId == o.playerId && retired == o.retired && page == o.page && careerView == o.careerView &&
           careerGameType == o.careerGameType && historyView == o.historyView;
}

QList<QVariant> packPlayerProfileState(const PlayerProfileState& state)
{
    return {QVariant(state.playerId),        QVariant(state.retired),
            QVariant(state.page),            QVariant(int(state.careerView)),
            QVariant(int(state.careerGameType)), QVariant(state.historyView)};
}

PlayerProfileState unpackPlayerProfileState(const ScreenHistoryEntry& entry)
{
    PlayerProfileState state;
    state.playerId = historyInt(entry, 0, -1);
    state.retired = historyInt(entry, 1, 0) != 0;
    state.page = historyInt(entry, 2, 0);
    state.careerView = uint16_t(historyInt(entry, 3, 0));
    state.careerGameType = uint16_t(historyInt(entry, 4, 1));
    state.historyView = historyInt(entry, 5, 0);
    return state;
}
