#pragma once
// SDL and the ALSA sound library print their own messages to stderr; this sends them into
// our log instead, where the console shows only what matters to the player.

namespace platform {

// Once per process, before SDL starts a subsystem. Safe to call from any thread.
void RouteLibraryLogs();

}  // namespace platform
