/*
 * Holds one process-wide address, empty until set and stored without trailing slashes.
 */
#include "engine/net/AdServer.h"

namespace engine {

namespace {
// A function-local static is constructed on first use, whatever the initialisation order
// elsewhere.
std::string& configured() {
    static std::string address;
    return address;
}
}  // namespace

std::string AdServer::getAddress() { return configured(); }

void AdServer::setAddress(const std::string& address) {
    std::string trimmed = address;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    configured() = trimmed;
}

void AdServer::clearAddress() { configured().clear(); }

}  // namespace engine
