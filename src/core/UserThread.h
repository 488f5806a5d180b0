#pragma once

#include <functional>

namespace glimmora {

// Runs the work on the user-interface thread, where the dialogs and message boxes live, and
// waits until it is done; called on that thread, it runs at once.
void runOnUserThread(const std::function<void()>& work);

} // namespace glimmora
