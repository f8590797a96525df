/*
 * Configures the engine, then turns a launch into a running intro scene. Process-wide defaults are
 * set before the application object exists. The launch callback then prepares the view, the file
 * search order, the ads and the sprite sheet, in that order, because the sheet and the intro's
 * pictures are looked up through the folders chosen just before. The background and foreground
 * callbacks are a pair around animation and music, and the ad members pass straight through to
 * AdService.
 */
#include "app/GameApplication.h"

#include <string>
#include <vector>

#include "app/SceneIntro.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "framework/ads/AdService.h"
#include "framework/ads/VQAdsHome.h"
#include "platform/ads/AdKit.h"
#include "scene/SceneGame.h"
#include "tutorial/TutorialManager.h"

using platform::AdKit;

using AdService::kBannerUnit;
using AdService::kInterstitialUnit;

// Bound to AdService's variable, not a copy: a write through either name, such as the 0 set by
// resetGameStatics(), is seen through both.
int& GameApplication::adCount = AdService::adCount;
bool& GameApplication::adShowed = AdService::adShowed;
// Holds false until launch reads the stored value. SceneStart::init() tests it and sets it once
// the notice has been shown.
bool GameApplication::EU_COOKIE = false;

GameApplication::GameApplication() = default;
GameApplication::~GameApplication() = default;

// --- launch and lifecycle -------------------------------------------------

namespace {

// Picture folders by device width; only the widths of the first two rows
// are ever compared.
struct ResourceFolder {
    engine::Size size;
    char directory[100];
};
const ResourceFolder smallResource = {engine::Size(480, 320), "Scale1"};
const ResourceFolder mediumResource = {engine::Size(1334, 768), "Scale2"};
const ResourceFolder largeResource = {engine::Size(2048, 1536), "Scale4"};
const ResourceFolder languageResource = {engine::Size(0, 0), "language"};
const ResourceFolder audioResource = {engine::Size(0, 0), "audio"};
const engine::Size designSize(426, 320);
const char* const kSheet = "texture1.plist";

// The scale folder and content scale factor for a frame width in pixels.
void chooseScaleFolder(float frameWidth, std::vector<std::string>& order) {
    engine::Director& director = engine::Director::getInstance();
    // Both comparisons are strict: a width of 480 stays on Scale1, 481 to 1334 take Scale2 and
    // 1335 takes Scale4. Folder and scale factor are set together, since a factor that does not
    // fit the folder would draw the pictures at the wrong size.
    if (frameWidth > mediumResource.size.width) {
        order.push_back(largeResource.directory);
        engine::log("LARGE");
        director.setContentScaleFactor(4.0f);
    } else if (frameWidth > smallResource.size.width) {
        order.push_back(mediumResource.directory);
        engine::log("MEDIUM");
        director.setContentScaleFactor(2.0f);
    } else {
        order.push_back(smallResource.directory);
        engine::log("SMALL");
        director.setContentScaleFactor(1.0f);
    }
}

// Every screen is drawn from the sheet: a data folder whose sheet does not
// load is not the game's, and would show an empty sky. The player gets one
// line; --verbose adds the loader's own.
bool loadSheet() {
    // The former state is saved and put back, so a log that was silent before the call stays
    // silent after it.
    const bool silent = engine::Log::isSilent();
    if (!engine::Log::isVerbose()) engine::Log::setSilent(true);
    const bool loaded = engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    // Restored before the error below, which this method's own silence would otherwise swallow.
    engine::Log::setSilent(silent);
    if (!loaded) {
        std::string root = engine::FileSystem::getInstance().getDataRoot();
        // Drops one trailing slash for the message; the size test keeps a root of "/" from
        // becoming empty.
        if (root.size() > 1 && root.back() == '/') root.pop_back();
        engine::logError("%s is not the game's data: its sprite sheet %s cannot be loaded", root.c_str(), kSheet);
    }
    return loaded;
}

}  // namespace

// Static because createGameApplication() calls it before it constructs the object.
void GameApplication::configureEngine() {
    engine::GLView::setDefaultDesignSize(designSize);
    engine::Settings::setStoreFolder("puddlemoor");
    // Hands over a maker, not an instance: the tutorial manager is fetched when the maker is
    // called, not here.
    SceneGame::setHintMaker([]() -> PlayHints* { return TutorialManager::getInstance(); });
}

void GameApplication::initGLContextAttrs() {
    engine::GLView::setContextAttributes({8, 8, 8, 8, 24, 8});
}

// Returns false when the sheet cannot be loaded. An intro that cannot be built is logged, and the
// launch still counts as finished.
bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    engine::GLView* view = director.getOpenGLView();
    // A view that the director already holds is kept; one is created just when there is none.
    if (!view) {
        view = engine::GLView::create("My Game");
        director.setOpenGLView(view);
    }
    view->setDesignResolutionSize(designSize.width, designSize.height, engine::GLView::Policy::FIXED_HEIGHT);
    const engine::Size frameSize = view->getFrameSize();

    engine::FileSystem& files = engine::FileSystem::getInstance();
    std::vector<std::string> paths = files.getSearchPaths();
    paths.insert(paths.begin(), "Resources");
    files.setSearchPaths(paths);
    // The same vector goes on to become the resolution order. With one earlier path X and a frame
    // 1000 wide, the search paths are Resources, X and the order is Resources, X, audio, language,
    // Scale2.
    paths.push_back(audioResource.directory);
    paths.push_back(languageResource.directory);
    chooseScaleFolder(frameSize.width, paths);
    files.setSearchResolutionsOrder(paths);

    AdKit::admobInit();
    AdKit::admobCache(kInterstitialUnit);
    AdKit::admobCache(kBannerUnit);
    AdKit::chartboostInit();

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60);
    // Needs the search order set above, and must precede the intro, whose sprites are made from
    // this sheet's frames.
    if (!loadSheet()) return false;

    engine::Scene* intro = SceneIntro::createScene();
    // Read before a start menu can exist; a store without the key gives false, so the notice is
    // due.
    EU_COOKIE = engine::Settings::getInstance().getBoolForKey("PuddlemoorEuCookie", false);
    VQAdsHome::downloadAd();
    if (intro)
        director.runWithScene(intro);
    else
        engine::log("INTRO FAILED");
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
}

// --- ads ------------------------------------------------------------------

void GameApplication::showAdBanner() { AdService::showAdBanner(); }
void GameApplication::hideAdBanner() { AdService::hideAdBanner(); }
void GameApplication::showAdFullscreen() { AdService::showAdFullscreen(); }
