// The player profile's history entry: packing and reading back its seven values.
#include "app/player/player_profile_history.h"

#include "app/navigation/screen_history.h"

// Flattens the profile's state into a list of variants for the screen history and rebuilds it from
// such an entry. The values are known only by their position, so packing and unpacking must keep
// the same seven indexes, and a new field has to be added to both and to the comparison.
bool isPlayerProfilePage(int page)
{
    return page >= 0 && page < kPlayerProfilePageCount;
}

bool PlayerProfileState::operator==(const PlayerProfileState& o) const
{
    return playerId == o.playerId && retired == o.retired && page == o.page && careerView == o.careerView &&
           careerGameType == o.careerGameType && historyView == o.historyView && browse == o.browse;
}

QList<QVariant> packPlayerProfileState(const PlayerProfileState& state)
{
    // The keys are copied into a QVariantList because reading back accepts the seventh value only
    // when its type is QVariant::List.
    QVariantList browse;
    browse.reserve(state.browse.size());
    for (const int32_t key : state.browse)
        browse.append(key);
    return {QVariant(state.playerId),        QVariant(state.retired),
            QVariant(state.page),            QVariant(int(state.careerView)),
            QVariant(int(state.careerGameType)), QVariant(state.historyView),
            QVariant(browse)};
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
    const QVariant browse = GetHistoryValue(entry, 6);
    if (browse.type() == QVariant::List)
        for (const QVariant& key : browse.toList()) {
            // The flag tells a real key 0, which is kept, from a value that is no number, which
            // also converts to 0 but is dropped.
            bool ok = false;
            const int value = key.toInt(&ok);
            if (ok)
                state.browse.append(value);
        }
    return state;
}
