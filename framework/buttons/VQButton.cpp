/*
 * Defines the constructor and destructor of the buttons' common base.
 */
#include "framework/buttons/VQButton.h"

VQButton::VQButton() = default;

VQButton::~VQButton() = default;
