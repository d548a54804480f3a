#pragma once

namespace lingxi {
class ProgramStarter;
class RandomSource;
}  // namespace lingxi

namespace lingxi::win32 {

class MainWindow;

// Binds the program's handlers to the window's controls: the ask button runs the reading,
// the explanation opens the home page, the verdict area shows the hidden message.
void BindReading(MainWindow& window, RandomSource& random, ProgramStarter& starter);

}  // namespace lingxi::win32
