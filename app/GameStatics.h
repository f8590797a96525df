#pragma once
// The game's process-wide state in one place: every public static value, the
// platform stand-ins' recorded state, and the plain managers that live until
// deleted. A test puts it back as a fresh launch has it.

// Every static value to its launch value; the platform stand-ins and the link
// opener reset; the house ad's texture let go.
void resetGameStatics();
// Deletes the plain managers (coins, level, sound, language); the next
// getInstance() of each makes a new one from the store.
void dropGameManagers();
