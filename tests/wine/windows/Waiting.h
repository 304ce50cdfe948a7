#pragma once

#include <functional>

// Waiting for what other processes do, on the system's clock: a condition with a time limit,
// never a fixed time alone, except to give something that must not happen the time to show.
namespace waiting {

void pause(int milliseconds);
// Milliseconds since some fixed moment.
unsigned long now();
// Polls `condition` until it holds or `timeoutMilliseconds` have passed; whether it held.
bool until(const std::function<bool()>& condition, int timeoutMilliseconds);

} // namespace waiting
