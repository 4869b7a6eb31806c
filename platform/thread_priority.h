#pragma once
// Threads that work ahead of the main thread (painting the atlas, building the first scene
// while the window opens) give way to it: on a phone's two cores the main thread, which
// opens the window and draws the first frame, then keeps a core to itself.
namespace platform {

// Lowers the calling thread's priority below the main thread's, for the rest of its life.
void LowerThreadPriority();

}  // namespace platform
