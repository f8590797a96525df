/*
 * Adds sheet pictures to a parent node and bounces a group of badges on a tap. The caller's
 * tapEnabled flag is the lock: it is cleared on entry, and the last action on the flipped node
 * sets it again about 0.2 seconds later.
 */
#include "stations/StationDrawing.h"

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Scale.h"
#include "engine/scene/SheetSprite.h"
#include "framework/managers/VQSoundManager.h"

engine::Sprite* addStationPicture(engine::Node* parent, const std::string& frameName, int zOrder) {
    return engine::addSheetSprite(parent, frameName, zOrder, engine::MissingFrame::Blank);
}

namespace {

// Makes a new action on each call, since one running action drives one node.
engine::FiniteTimeAction* squeeze() {
    return engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f)});
}

}  // namespace

bool bounceBadges(engine::Node* flipped, std::initializer_list<engine::Node*> others, bool& tapEnabled) {
    if (!tapEnabled || !flipped) return false;
    tapEnabled = false;
    // The queued calls keep this address, so the caller's flag must outlive the bounce.
    bool* flag = &tapEnabled;
    flipped->runAction(engine::Sequence::create({
        engine::CallFunc::create([flag] { *flag = false; }),
        engine::ScaleTo::create(0.1f, 0.8f),
        engine::ScaleTo::create(0.1f, 1.0f),
        engine::CallFunc::create([flag] { *flag = true; }),
    }));
    for (engine::Node* badge : others)
        if (badge) badge->runAction(squeeze());
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_BUTTONCLICK);
    return true;
}
