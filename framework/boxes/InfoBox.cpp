/*
 * Builds the credits box on top of ModalBox: three buttons in a row, then pictures and texts.
 * initBox() comes first because it makes the panel that the positions are measured from, and
 * startClosed() comes last to hide the finished box until show().
 */
#include "framework/boxes/InfoBox.h"
#include "framework/Singleton.h"

using namespace engine;

namespace {

const char* const kEngineLogo = "engine_logo.png";

}  // namespace

const char* const InfoBox::kCredits =
    "Puddlemoor by Brindlewick\n"
    "Code, pictures and fonts: made in house\n"
    "Sounds and music: synthesised in house\n"
    "Sound effects under Creative Commons Zero 1.0\n"
    "Music under Creative Commons Attribution 3.0\n"
    "Thank you for playing!";

bool InfoBox::init() {
    if (!initBox()) return false;
    const Vec2 centre = panel->getPosition();

    okButton = boxButton(BUTTONBASE_YES);
    webButton = boxButton(BUTTONBASE_WWW);
    rateButton = boxButton(BUTTONBASE_RATEUS);
    if (!okButton || !webButton || !rateButton) return false;
    // The OK button's height sets the line for the whole row, so the three stay level even if the
    // other pictures differ in height. The side buttons sit 70 points either way from the centre.
    const float rowY = bottomRowY(okButton->getContentSize().height);
    addToContainer(okButton, Vec2(centre.x, rowY), 110);
    addToContainer(webButton, Vec2(centre.x - 70, rowY), 110);
    addToContainer(rateButton, Vec2(centre.x + 70, rowY), 110);

    // Decorations: a missing picture or font leaves a gap, not a broken box.
    headerPicture = Sprite::createWithSpriteFrameName("ss_info.png");
    addToContainer(headerPicture, panelTop() - Vec2(0, 15), 16);
    creditsLabel = boxText(kCredits, kBodyText, 0.6f);
    addToContainer(creditsLabel, centre + Vec2(0, 40), 14);
    poweredByLabel = boxText("Powered by", kBodyText, 0.6f);
    addToContainer(poweredByLabel, centre + Vec2(0, -6), 14);
    engineLogo = Sprite::createWithSpriteFrameName(kEngineLogo);
    addToContainer(engineLogo, centre + Vec2(0, -25), 15);

    startClosed();
    return true;
}
