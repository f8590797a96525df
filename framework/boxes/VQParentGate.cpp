/*
 * Builds a modal box that asks a random sum and carries out one stored link action when the number
 * of the right button comes back. show() stores the target and prepares a new question before the
 * box opens; checkAnswer() compares button numbers, not the values on them, and closes the box
 * either way. init() must have succeeded first, since generateQuestion() writes to the label and
 * buttons made there.
 */
#include "framework/boxes/VQParentGate.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/net/Links.h"
#include "framework/ads/VQAdsHome.h"
#include "platform/services/Deployment.h"
#include "framework/Singleton.h"

using namespace engine;
using platform::Deployment;

namespace {

const Color3B kGrey(166, 166, 166);
const int kColumnGap = 10;
const int kRowGap = 15;

}  // namespace

bool VQParentGate::init() {
    if (!initBox()) return false;
    const Vec2 centre = panel->getPosition();
    lockBadge = Sprite::createWithSpriteFrameName("badge_lock.png");
    // The badge is optional: without its picture the tint is skipped and the gate still works,
    // while a missing label or button makes init() fail.
    if (addToContainer(lockBadge, panelTop() - Vec2(0, 15), 16)) lockBadge->setColor(kGrey);

    questionLabel = Label::createWithBMFont("default_comic.fnt", "42 + 43 = ?", TextHAlignment::LEFT);
    if (!addToContainer(questionLabel, Vec2(centre.x, centre.y + panel->getContentSize().height * 0.25f), 50))
        return false;
    questionLabel->setColor(kBodyText);

    if (!addAnswerButtons()) return false;

    closeButton = boxButton(BUTTONBASE_NO);
    if (!closeButton) return false;
    addToContainer(closeButton, Vec2(centre.x, bottomRowY(closeButton->getContentSize().height)), 110);

    startClosed();
    return true;
}

// Two rows of three, numbered down the columns from left to right.
bool VQParentGate::addAnswerButtons() {
    for (ButtonBase*& button : answerButtons) {
        button = boxButton(BUTTONBASE_TEXT);
        if (!button) return false;
        button->setButtonText("1000");
    }
    const Vec2 centre = panel->getPosition();
    const Size size = answerButtons[0]->getContentSize();
    // The rows end up 15 apart, edge to edge. For a button 25 high the centres lie at centre.y +
    // 10 and centre.y - 30.
    const float top = centre.y + size.height - kRowGap;
    const float bottom = top - kRowGap - size.height;
    for (int column = 0; column < 3; ++column) {
        const float x = centre.x + float(column - 1) * (size.width + kColumnGap);
        // Column 1 takes indices 2 and 3, so button number 3 sits above number 4.
        addToContainer(answerButtons[column * 2], Vec2(x, top), 100);
        addToContainer(answerButtons[column * 2 + 1], Vec2(x, bottom), 100);
    }
    return true;
}

ButtonBase* VQParentGate::getAnswerButton(int number) const {
    if (number < 1 || number > kAnswerCount) return nullptr;
    return answerButtons[number - 1];
}

void VQParentGate::show(VQPG_ALLOW newTarget) {
    target = newTarget;
    // Must run before the box opens, so that the previous sum is not shown again.
    generateQuestion();
    answerTaken = false;
    ModalBox::show();
}

void VQParentGate::generateQuestion() {
    const int a = randomInt(1, 50);
    const int b = randomInt(1, 50);
    answer = int16_t(a + b);
    questionLabel->setString(std::to_string(a) + " + " + std::to_string(b) + " = ?");
    // Every button first gets a wrong value, redrawn while it equals the sum; one is then
    // overwritten, so exactly one shows the right answer. Wrong values may repeat.
    for (ButtonBase* button : answerButtons) {
        int wrong = randomInt(2, 100);
        while (wrong == answer) wrong = randomInt(2, 100);
        button->setButtonText(std::to_string(wrong));
    }
    correctButton = int16_t(randomInt(1, kAnswerCount));
    answerButtons[correctButton - 1]->setButtonText(std::to_string(answer));
}

void VQParentGate::checkAnswer(int16_t number) {
    // Zero marks a used question, so a number of 0 cannot match it.
    const bool right = correctButton != 0 && number == correctButton;
    // The question is used up: a second answer to it never counts.
    correctButton = 0;
    if (right) allow();
    hide();
}

void VQParentGate::allow() {
    // A target outside the four cases, such as the initial 0, opens nothing.
    switch (target) {
        case VQPG_ALLOW_HOUSE_AD: VQAdsHome::goToLink(); break;
        case VQPG_ALLOW_WEBSITE: Links::openURL(Deployment::webSiteUrl()); break;
        case VQPG_ALLOW_RATE: Links::openURL(Deployment::appDetailsUrl("com.brindlewick.puddlemoor")); break;
        case VQPG_ALLOW_HD: Links::openURL(Deployment::appDetailsUrl("com.brindlewick.puddlemoorhd")); break;
        default: break;
    }
}
