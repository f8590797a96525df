/*
 * Supplies the fill and outline pictures of the note to the shared setup.
 */
#include "people/hero/idle/HeroIdleNotes.h"

HeroIdleNotes* HeroIdleNotes::create() { return engine::createWithInit<HeroIdleNotes>(); }

bool HeroIdleNotes::init() {
    return initWithPictures("hero_idle_2_note_bg.png", "hero_idle_2_note_border.png");
}
