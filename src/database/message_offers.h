// The open game's letters by the trade offer they name, for an offer slot that is taken for a new offer.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

class DATABASE;

// The places in the database's message list of the messages whose action names the offer slot `offerId`, and of
// some that did when they were noted: a caller reads each message afresh. The slots are forgotten as they are
// handed out, for the caller to clear each message's action. Kept as messages are added, so that the slot's new
// offer does not walk every message of the seasons behind it.
QVector<int32_t> takeMessageSlotsNamingOffer(const DATABASE& db, int32_t offerId);
