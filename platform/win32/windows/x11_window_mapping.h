// Showing and hiding SDL windows without waiting on the window manager for ever. SDL's X11 show waits for
// the manager to map the window, and one that missed the request, or never maps, leaves it waiting; here
// a show waits a bounded time and the window appears whenever the manager maps it.
#pragma once
#include <SDL.h>

namespace platform {

// Asks for the window to be mapped and raised, and waits up to ShowWaitMs for it to become viewable.
void MapSdlWindow(SDL_Window* window);
// Withdraws the window, mapped or still waiting for the manager, without waiting for the unmap.
void WithdrawSdlWindow(SDL_Window* window);
// Completes the show of windows the manager has mapped since, and asks again for those still unmapped a
// while after they were shown: a manager that took over the desktop just as one was mapped may never have
// seen the request. The message pump calls it before it lets SDL read the events.
void RemindWindowManager();
// True while a shown window waits for the manager to map it.
bool AwaitingWindowManager();
// SDL waits without end for a shown window to become viewable when its border changes: true when a
// change now cannot wait so.
bool BorderChangeIsSafe(SDL_Window* window);
// The window is about to be destroyed.
void ForgetSdlWindow(SDL_Window* window);

}  // namespace platform
