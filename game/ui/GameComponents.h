#pragma once
// Registers every component the game's templates can name, each under its own name, once per
// process (later calls do nothing): the framework's widgets, the view class of every row of
// game/config/ViewRows.def, and the game's widgets. Boot and the test fixtures call it.
void registerGameComponents();
