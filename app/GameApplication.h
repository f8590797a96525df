#pragma once
// The application delegate: the engine's callbacks, and the ad logic and
// EU-notice flag that live for the whole process.

#include "engine/app/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    // --- launch and lifecycle ---------------------------------------------
    // What the engine and the play screen take from the game before anything
    // else runs: the design size, the store's folder and the hint engine's
    // maker. The init entry calls it.
    static void configureEngine();
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // --- ads --------------------------------------------------------------
    // Forwarders to the process's ad service (framework/ads/AdService.h).
    static int& adCount;
    static bool& adShowed;
    static void showAdBanner();
    static void hideAdBanner();
    static void showAdFullscreen();

    // --- EU notice --------------------------------------------------------
    // Loaded from the settings store at launch.
    static bool EU_COOKIE;
};
