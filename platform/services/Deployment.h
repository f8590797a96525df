#pragma once
// Settings of the deployment: the store's web pages and the maker's web
// site, with the defaults below; the environment variables
// PUDDLEMOOR_STORE_URL and PUDDLEMOOR_WEB_SITE, read on first use,
// override them, and the setters override both. The ad server's address
// (PUDDLEMOOR_AD_SERVER, none by default) is handed to the engine by the
// host (engine/net/AdServer.h), where the game reads it.

#include <cstddef>
#include <string>

namespace platform {

class Deployment {
public:
    static std::string getStoreUrl();
    static std::string getWebSite();
    // From PUDDLEMOOR_AD_SERVER; "" when unset.
    static std::string getAdServer();
    // Scheme and host, optionally a path; trailing slashes are dropped.
    static void setStoreUrl(const std::string& url);
    static void setWebSite(const std::string& url);
    // Back to the defaults and the environment.
    static void reset();

    // Addresses built from the settings. `package` must be a plain id
    // (letters, digits, '.', '_', '-'), which needs no escaping.
    static std::string appDetailsUrl(const std::string& package);
    static std::string developerPageUrl();
    static std::string webSiteUrl();
    static std::string privacyPageUrl();
    // The house-ad request on the engine's ad server; "" while none is set.
    static std::string houseAdUrl();

    // 1 to maxLength letters, digits, '.', '_' and '-'.
    static bool isPlainId(const std::string& id, size_t maxLength = 64);
};

}  // namespace platform
