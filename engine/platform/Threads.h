#pragma once
// Whether the engine may start worker threads (the asset store's decoder).
namespace eng::platform {

bool canStartThreads();

}  // namespace eng::platform
