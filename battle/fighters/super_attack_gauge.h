#pragma once
// The full mark of the super-attack gauge. A maximum below 1 would make the fill a division
// by zero and the gauge full from the start: it counts as 1, with one warning per run.
namespace Client::Characters::SuperAttackGauge {

int Max(int configuredMax);
// Energy over the full mark, 0 to 1.
float Fill(int energy, int configuredMax);
// Full exactly at the mark, as the energy never passes it.
bool IsFull(int energy, int configuredMax);

}  // namespace Client::Characters::SuperAttackGauge
