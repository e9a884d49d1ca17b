#pragma once

#include <memory>

namespace lumivra {
class ServerApp;
namespace storage {
class StorageApi;
}

// Routes /storage/v1/ to the storage API; returns it for start-up reconciliation.
std::shared_ptr<storage::StorageApi> registerStorageRoutes(ServerApp &app);
} // namespace lumivra
