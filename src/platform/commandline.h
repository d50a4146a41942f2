#pragma once

#include <optional>

// The command line: --help and --version, nothing else; the game itself
// takes no settings. Works without a display.
namespace CommandLine {

// Returns the exit status when the program ends here (help, version, or a
// wrong argument: usage on stderr, status 2), or nothing when the game
// should start. The names of ProgramIdentity must be set already.
std::optional<int> handle(int argc, char *argv[]);

} // namespace CommandLine
