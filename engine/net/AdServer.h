#pragma once
// The house-ad server's address, a deployment setting that the platform
// hands in: "http://host[:port]" without a trailing slash; empty when none
// is configured.

#include <string>

namespace engine {

class AdServer {
public:
    static std::string getAddress();
    static void setAddress(const std::string& address);
    static void clearAddress();
};

}  // namespace engine
