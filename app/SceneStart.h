#pragma once
// The start menu: the truck, the logo and the four heroes with their play
// buttons, the sound and music switches, the info, achievements and
// HD-edition controls, the house-ad tile and three modal boxes.

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/buttons/ButtonPlay.h"
#include "framework/buttons/ButtonSoundMusic.h"
#include "framework/boxes/CookieEUBox.h"
#include "framework/boxes/InfoBox.h"
#include "framework/boxes/VQParentGate.h"
#include "framework/VQSpriteRepeat.h"

class VQNewAppInfo;

class SceneStart : public engine::LayerColor {
public:
    // Null when the menu cannot be built.
    static engine::Scene* createScene();
    static SceneStart* create();
    ~SceneStart() override;

    void update(float dt) override;
    bool init() override;
    // Routes the touch to the controls; never claims it.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    void showAppInfo();

    // The next start menu is the first of this run.
    static bool justLaunched;
    // Seconds until the tile slides in, counted down by every start menu of
    // the run and never reset: only the first menu waits.
    static float appInfoCountdown;

    static constexpr int kHeroCount = 4;
    engine::Node* getHeroFigure(int hero) const { return heroFigures[hero]; }
    ButtonPlay* getPlayButton(int hero) const { return playButtons[hero]; }
    ButtonSoundMusic* getSoundButton() const { return soundButton; }
    ButtonSoundMusic* getMusicButton() const { return musicButton; }
    engine::Sprite* getInfoButton() const { return infoButton; }
    engine::Sprite* getAchievementsButton() const { return achievementsButton; }
    engine::Sprite* getEditionButton() const { return editionButton; }
    engine::Sprite* getLogo() const { return logo; }
    VQNewAppInfo* getNewAppInfo() const { return newAppInfo; }

private:
    void addScenery();
    void addHeroes();
    void addControls();
    engine::Sprite* addPicture(const char* frame, const engine::Vec2& position, int zOrder);

    enum class Group { Gate, Info, Eu, Menu };
    Group touchedGroup() const;
    void touchGate(const engine::Vec2& p);
    void touchInfoBox(const engine::Vec2& p);
    void touchEuBox(const engine::Vec2& p);
    void touchMenu(const engine::Vec2& p);
    void touchPictureControls(const engine::Vec2& p);
    void startGame(int hero);

    engine::Size visibleSize;
    VQSpriteRepeat* ground = nullptr;
    VQSpriteRepeat* fence = nullptr;
    VQNewAppInfo* newAppInfo = nullptr;
    VQParentGate* parentGate = nullptr;
    engine::Sprite* truck = nullptr;
    engine::Sprite* truckMirrored = nullptr;
    engine::Sprite* truckPlate = nullptr;
    engine::Sprite* logoSmall = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Sprite* tree = nullptr;
    engine::Sprite* bush = nullptr;
    engine::Sprite* infoButton = nullptr;
    engine::Sprite* achievementsButton = nullptr;
    engine::Sprite* editionButton = nullptr;
    engine::Node* heroFigures[kHeroCount] = {};
    ButtonPlay* playButtons[kHeroCount] = {};
    ButtonSoundMusic* soundButton = nullptr;
    ButtonSoundMusic* musicButton = nullptr;
    InfoBox* infoBox = nullptr;
    CookieEUBox* euNoticeBox = nullptr;
    // Two play taps in quick succession must not build two game scenes.
    bool gameChosen = false;
};
