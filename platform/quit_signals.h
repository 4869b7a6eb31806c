#pragma once
// The signals a user or the system sends to end the game: SIGTERM, SIGINT and SIGHUP are a
// clean quit (the frame loop saves, then exits), and SIGXFSZ is ignored, so a write past a
// file-size limit fails with an error the store reports instead of killing the game.
namespace platform::QuitSignals {

// Before the window opens, so the window layer keeps these handlers.
void Install();
// The quit signal received so far, or 0.
int Received();

}  // namespace platform::QuitSignals
