/*
 * Defines the constructor and destructor here, with their default behaviour.
 */
#include "framework/VQButton.h"

VQButton::VQButton() = default;

VQButton::~VQButton() = default;
