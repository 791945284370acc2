// Exit signals: SIGTERM, SIGINT and SIGHUP ask the game to end; the frame loop
// sees the request at its next loop test and ends through the same shutdown as
// Escape. A closed console pipe is no reason to end at all: SIGPIPE is ignored
// and the lines that cannot be written are lost.
#pragma once

// Installs the handlers (once; a second signal of the same kind ends the game
// at once, for a shutdown that hangs) and ignores SIGPIPE.
void installExitSignals();

// The signal that asked the game to end, or 0.
int exitSignal();

// "SIGTERM", "SIGINT" or "SIGHUP" ("a signal" for any other).
const char* exitSignalName(int signal);
