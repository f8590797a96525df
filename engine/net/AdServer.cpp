#include "engine/net/AdServer.h"

#include <cstdlib>
#include <optional>

namespace engine {

namespace {
std::optional<std::string>& configured() {
    static std::optional<std::string> address;
    return address;
}
}  // namespace

std::string AdServer::getAddress() {
    std::string address;
    if (configured()) {
        address = *configured();
    } else if (const char* env = std::getenv("PUDDLEMOOR_AD_SERVER")) {
        address = env;
    }
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

void AdServer::setAddress(const std::string& address) { configured() = address; }
void AdServer::clearAddress() { configured().reset(); }

}  // namespace engine
