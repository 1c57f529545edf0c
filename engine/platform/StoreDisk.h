#pragma once
// Called by the settings store after each write that SQLite has committed, so that a platform
// whose files live in memory (the browser) writes them through to lasting storage.
namespace eng::platform {

void storeWritten();

}  // namespace eng::platform
