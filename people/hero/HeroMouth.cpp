/*
 * Shows one mouth sprite and changes its picture, either at once for a mood or through frame
 * animations for blowing and whistling. The hero type is fixed at initialisation and goes into the
 * picture names built afterwards. Blow and whistle animations run as actions on the sprite itself,
 * so stopping the sprite's actions ends whichever is running. The whistle has no flag of its own:
 * it lasts as long as its sequence keeps starting the next cycle.
 */
#include "people/hero/HeroMouth.h"

#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/base/Random.h"
#include "people/hero/HeroPictures.h"

namespace {
const char* const kNeutral = "_mouth_3.png";
}  // namespace

HeroMouth* HeroMouth::createWithHeroType(HERO hero) {
    return engine::createWith<HeroMouth>(&HeroMouth::initWithHeroType, hero);
}

bool HeroMouth::init() { return initWithHeroType(ManagerHeroes::getHero()); }

bool HeroMouth::initWithHeroType(HERO hero) {
    // Heroes outside 0 to 3 are refused before a picture name is built for them.
    if (!engine::Layer::init() || !HeroPictures::isKnownHero(hero)) return false;
    // Must be set before picture() is called, which reads it to choose the hero's tag.
    heroType = hero;
    mouthSprite = HeroPictures::addSprite(this, picture(kNeutral), 1);
    if (!mouthSprite) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(mouthSprite->getContentSize());
    mouthSprite->setPosition(0, -3);
    return true;
}

std::string HeroMouth::picture(const std::string& suffix) const {
    return HeroPictures::name(heroType, suffix);
}

void HeroMouth::setMood(int mood) {
    const int shown = (mood >= 0 && mood <= 4) ? mood : 5;
    mouthSprite->setSpriteFrame(picture("_mouth_" + std::to_string(shown) + ".png"));
}

void HeroMouth::blow() {
    // Also ends a running whistle loop, since its restart callback is part of the stopped
    // sequence.
    mouthSprite->stopAllActions();
    engine::Animate* frames = HeroPictures::animate(
        {picture("_blow_4.png"), picture("_blow_3.png"), picture("_blow_2.png"),
         picture("_blow_1.png"), picture("_blow_0.png"), picture(kNeutral)},
        0.08f);
    mouthSprite->runAction(engine::Sequence::create({engine::DelayTime::create(0.05f), frames}));
}

void HeroMouth::whistle(bool on) {
    if (on) {
        animWhistle(engine::randomInt(1, 4));
        return;
    }
    // Removes the pending restart callback together with the frames; setting the neutral picture
    // alone would last only until the next whistle frame.
    mouthSprite->stopAllActions();
    mouthSprite->setSpriteFrame(picture(kNeutral));
}

void HeroMouth::animWhistle(int tail) {
    mouthSprite->stopAllActions();
    std::vector<std::string> names = {picture("_blow_4.png"), picture("_blow_3.png"),
                                      picture("_blow_2.png"), picture("_blow_1.png")};
    // The open mouth is held for 1 to 10 frames, so with 4 lead-in and 1 to 4 tail frames a cycle
    // has 6 to 18 frames, or 0.6 to 1.8 s.
    const int held = engine::randomInt(1, 10);
    for (int i = 0; i < held; ++i) names.push_back(picture("_blow_0.png"));
    // The tail opens the lips back from frame `tail` (1 for any other value).
    const int from = (tail >= 2 && tail <= 4) ? tail : 1;
    // A tail of 3 appends frames 3, 2 and 1; a tail of 7 falls back to frame 1 alone.
    for (int n = from; n >= 1; --n) names.push_back(picture("_blow_" + std::to_string(n) + ".png"));
    engine::Animate* frames = HeroPictures::animate(names, 0.1f);
    // Without its pictures the loop would re-arm itself at once, for ever.
    if (!frames) return;
    mouthSprite->runAction(engine::Sequence::create({
        frames,
        engine::CallFunc::create([this] { animWhistle(engine::randomInt(1, 4)); }),
    }));
}
