#pragma once
// The bot's budget: `kitbash --autoplay N` plays N levels, then quits.
namespace content::Autoplay {

// 0 plays on without end.
void SetLevels(int levels);
// Counts one decided level; true when that was the last one the bot should play.
bool CountLevelPlayed();

}  // namespace content::Autoplay
