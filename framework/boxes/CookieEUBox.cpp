/*
 * Fills a ModalBox with a title, a notice and two buttons, and leaves it closed until show().
 * Positions are offsets from the panel's centre, so initBox() has to succeed first.
 */
#include "framework/boxes/CookieEUBox.h"
#include "framework/Singleton.h"

using namespace engine;

const char* const CookieEUBox::kTitle = "Information for users in European Union";
const char* const CookieEUBox::kNotice =
    "We use device identifiers to personalise content and ads,\n"
    " to provide social media features and to analyse our traffic.\n"
    " We also share such identifiers and other information\n"
    "from your device with our social media,\n"
    " advertising and analytics partners.";

bool CookieEUBox::init() {
    if (!initBox()) return false;
    const Vec2 centre = panel->getPosition();

    okButton = boxButton(BUTTONBASE_YES);
    moreButton = boxButton(BUTTONBASE_TEXT_ALT);
    // The box cannot work without its buttons, so a missing one fails init(). A missing label does
    // not, as addToContainer() skips null and its result is ignored here.
    if (!okButton || !moreButton) return false;
    moreButton->setButtonText("MORE");
    const float rowY = bottomRowY(okButton->getContentSize().height);
    addToContainer(okButton, Vec2(centre.x + 50, rowY), 110);
    addToContainer(moreButton, Vec2(centre.x - 50, rowY), 110);

    titleLabel = boxText(kTitle, Color3B::BLACK, 0.8f);
    addToContainer(titleLabel, centre + Vec2(0, 85), 14);
    bodyLabel = boxText(kNotice, kBodyText, 0.6f);
    addToContainer(bodyLabel, centre + Vec2(0, 40), 14);

    startClosed();
    return true;
}
