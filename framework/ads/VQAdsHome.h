#pragma once
// The house ad: one picture of another of the maker's apps, downloaded at
// launch with the store id of the app it shows, and the link it leads to.

#include <cstddef>
#include <string>

#include "engine/net/Http.h"
#include "engine/scene/Texture.h"

class VQAdsHome {
public:
    // The downloaded picture, kept (retained) for the rest of the process.
    static engine::Texture2D* _adTexture;
    // The advertised app's id; "MOREAPPS" means the developer page.
    static std::string _adId;
    // Set once a picture has decoded and a usable id has arrived.
    static bool AD_READY;

    // Larger answers are ignored.
    static constexpr size_t kMaxBodyBytes = 2 * 1024 * 1024;

    // Sends the one request of the process; nothing while no ad server is set.
    static void downloadAd();
    static void onAdDownLoaded(engine::HttpClient* client, engine::HttpResponse* response);
    // The advertised app's store page, else the maker's developer page.
    static void goToLink();
    static std::string getLinkUrl();

    // The id after "VQAppId=" up to ";" or the end of its line; "" when
    // the field is missing or the id is not a plain identifier.
    static std::string parseAppId(const std::string& headerText);
};
