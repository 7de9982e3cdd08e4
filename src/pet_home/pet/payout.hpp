#pragma once

namespace moss {

class Game;
class GreenCharacter;

// A finished action's prize is owed, also across restarts, until the pet fetches it from behind its back.

void owe_coins(Game& game, double prize);

/// Starts the payout animation when coins are owed, the pet stands in its idle animation and no dialog is
/// open.
void start_payout_when_due(GreenCharacter& pet);
bool is_paying_out(const GreenCharacter& pet);
/// For the end of the payout animation. While a dialog is open the coins stay owed.
void finish_payout(GreenCharacter& pet);

/// Hands over all that is owed at once.
void pay_owed_coins(GreenCharacter& pet);

}  // namespace moss
