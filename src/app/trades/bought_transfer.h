// What follows a carried-out trade offer: the contract screen of a player a human club bought by a transfer.
#pragma once

#include "app/navigation/screen_request.h"

#include <cstdint>
#include <optional>

// Once the offer is carried out: a transfer that brings its main player to a human manager's club leaves the
// manager to sign him, so the player becomes the selection and his contract screen follows (without a strip of its
// own: the caller adds one where its road builds it). Nothing for a trade, a computer club's transfer, or an offer or
// player that is gone. The one rule of the action menu's "Finalize Trade" / "Force Trade" and the inbox's
// "Finalize Offer".
std::optional<ScreenRequest> contractAfterBoughtTransfer(int32_t offerId);
