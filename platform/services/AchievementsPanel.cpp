/*
 * Builds a dark layer with the achievement list as one centred label and puts it over the running
 * scene. show creates the panel, and initWithRows fills it and registers a touch listener bound to
 * it. The end of a touch leads to close, which unregisters the listener and detaches the panel.
 * The panel show returns is already autoreleased, so callers must not delete it.
 */
#include "platform/services/AchievementsPanel.h"

#include <new>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace platform {

namespace {
const int kPanelZ = 100000;
const engine::Color4B kVeil(0, 0, 0, 200);
}  // namespace

AchievementsPanel* AchievementsPanel::show(const std::vector<Row>& rows) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) {
        engine::log("Game services: no scene to show the achievements on");
        return nullptr;
    }
    auto* panel = new (std::nothrow) AchievementsPanel();
    if (!panel || !panel->initWithRows(rows)) {
        // Not yet autoreleased, so a panel that failed to initialise is deleted directly;
        // autoreleasing it before this point would free it twice.
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    scene->addChild(panel, kPanelZ);
    return panel;
}

bool AchievementsPanel::initWithRows(const std::vector<Row>& rows) {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    if (!initWithColor(kVeil, visible.width, visible.height)) return false;
    setPosition(director.getVisibleOrigin());
    _text = "ACHIEVEMENTS\n\n";
    for (const Row& row : rows)
        _text += row.title + "   " + std::to_string(row.steps) + " / " + std::to_string(row.total) + "\n";
    _text += "\n(click to close)";
    engine::Label* label =
        engine::Label::createWithBMFont("default_comic.fnt", _text, engine::TextHAlignment::CENTER);
    if (!label) {
        engine::log("Game services: no font for the achievements panel");
        return false;
    }
    // Relative to the panel, whose own position already includes the visible origin.
    label->setPosition(visible.width / 2, visible.height / 2);
    // The list fits the screen's height whatever the font.
    const float height = label->getContentSize().height;
    // Only shrinks: at a visible height of 600 a label 900 high gets 540 / 900 = 0.6, while a
    // short list keeps its size.
    if (height > visible.height * 0.9f) label->setScale(visible.height * 0.9f / height);
    addChild(label);

    // In front of every scene listener; the click goes nowhere else.
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // Accepts a touch anywhere, without testing the panel's bounds.
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    listener->onTouchEnded = [this](engine::Touch*) { close(); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void AchievementsPanel::close() {
    // Removing the panel may free it while its listener still runs.
    engine::RefPtr<AchievementsPanel> keep(this);
    engine::log("Game services: achievements closed");
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    removeFromParent();
}

}  // namespace platform
