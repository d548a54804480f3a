#pragma once

// Appends the command line this program was started with, as its bytes in the ANSI code page,
// as one line to "explorer-command-lines.txt" beside the program's own executable, and the
// current folder it was started in to "explorer-current-folders.txt".
void RecordCommandLine();
