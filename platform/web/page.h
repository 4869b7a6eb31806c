#pragma once
// The browser page the web build runs in.
#include <functional>
#include <string>

namespace platform {

// Hands the frame loop to the page: `frame` runs once per display refresh until the page
// closes. Returns only in the sense that the caller's code after it never runs.
void RunInPage(std::function<void()> frame);

// From now on every file the stored settings write, move aside or remove in /data is kept in
// the page's local storage, which the start-up script restores from. Before the engine exists,
// so a damaged file moved aside at its start is kept too.
void KeepFilesInPage();

// Sets the page's title; the browser test waits on it to see how far the game got.
void SetPageTitle(const char* title);

// The first frame is on the canvas: the page's loading screen goes.
void ShowFirstFrame();
// The game cannot run here: the page shows what happened and what to try, never a dark screen.
void ShowPageProblem(const std::string& what, const std::string& hint);

// The page's sound output stops while the page is hidden and goes on when it shows again.
void SuspendPageSound(bool suspended);

}  // namespace platform
