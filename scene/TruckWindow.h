#pragma once
// The serving window above the counter: a symmetric frame, an upper pane that
// stays, a lower pane with its handle that slides up to open, and the
// open/closed sign, which alone records whether the truck is open. Every
// picture is centred on the window's origin.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "scene/OpenCloseBadge.h"
#include "framework/Singleton.h"

class TruckWindow : public engine::Layer, public Singleton<TruckWindow> {
public:
    bool init() override;

    // The frame's size.
    float getWidth() const;
    float getHeight() const;

    // The pane slides in 0.4 s; a later call takes over from one still
    // running, so the pane ends where the last call sends it.
    void open();
    void close();

    OpenCloseBadge* getOpenCloseBadge() const { return openCloseBadge; }
    engine::Layer* getPane() const { return pane; }
    engine::Sprite* getGlassUpper() const { return glassUpper; }
    engine::Sprite* getGlassLower() const { return glassLower; }
    engine::Sprite* getWindowHandle() const { return windowHandle; }

private:
    friend class Singleton<TruckWindow>;
    TruckWindow() = default;
    void slidePane(float y);

    engine::Sprite* windowDown = nullptr;
    engine::Sprite* windowMid = nullptr;
    engine::Sprite* windowSideLeft = nullptr;
    engine::Sprite* windowSideRight = nullptr;
    engine::Sprite* glassUpper = nullptr;
    engine::Sprite* glassLower = nullptr;
    engine::Sprite* windowHandle = nullptr;
    engine::Layer* pane = nullptr;
    OpenCloseBadge* openCloseBadge = nullptr;
};
