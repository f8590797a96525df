#pragma once
// The parent gate: a simple sum with six answers that guards every link
// leaving the app from the start menu. Only the right answer opens it.

#include <cstdint>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/buttons/ButtonBase.h"
#include "framework/boxes/ModalBox.h"
#include "framework/Singleton.h"

enum VQPG_ALLOW : int {
    VQPG_ALLOW_HOUSE_AD = 1,
    VQPG_ALLOW_WEBSITE = 2,
    VQPG_ALLOW_RATE = 3,
    VQPG_ALLOW_HD = 4,
};

class VQParentGate : public ModalBox, public Singleton<VQParentGate> {
public:
    bool init() override;

    // Stores the target, asks a new question and opens the gate.
    void show(VQPG_ALLOW target);
    // Button number 1 to 6; opens the link on the right answer, then closes.
    void checkAnswer(int16_t number);
    void allow();
    void generateQuestion();

    // One question takes one answer: after the first answer or close tap
    // the buttons take nothing more until the gate opens again.
    bool canAnswer() const { return opened && !answerTaken; }
    void takeAnswer() { answerTaken = true; }

    // Numbers 1 to 6; null outside.
    ButtonBase* getAnswerButton(int number) const;
    ButtonBase* getCloseButton() const { return closeButton; }
    engine::Label* getQuestionLabel() const { return questionLabel; }
    int16_t getAnswer() const { return answer; }
    int16_t getCorrectButton() const { return correctButton; }
    VQPG_ALLOW getTarget() const { return target; }

    static constexpr int kAnswerCount = 6;

private:
    bool addAnswerButtons();

    engine::Sprite* lockBadge = nullptr;
    engine::Label* questionLabel = nullptr;
    ButtonBase* answerButtons[kAnswerCount] = {};
    ButtonBase* closeButton = nullptr;
    int16_t answer = 10000;
    int16_t correctButton = 0;
    VQPG_ALLOW target = VQPG_ALLOW(0);
    bool answerTaken = false;
};
