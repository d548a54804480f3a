/*
 * Wires the main window's ask button and its two labels to the reading, the home page and the
 * hidden message.
 */
#include "ReadingBindings.h"

#include "Ask.h"
#include "LabelActions.h"
#include "MainWindow.h"

namespace lingxi::win32 {

void BindReading(MainWindow& window, RandomSource& random, ProgramStarter& starter) {
    // The handlers hold references, so the window, the random source and the starter must outlive
    // every click and press.
    window.AskButton().onClicked = [&window, &random] {
        Ask(random, window.InFavourBox(), window.AgainstBox(), window.Verdict());
    };
    window.Explanation().leftPressed = [&starter](int, int, int) -> std::optional<bool> {
        OpenHomePage(starter);
        // Giving nothing rather than an explicit false leaves the press to go on as usual.
        return std::nullopt;
    };
    window.Verdict().leftPressed = [&window](int, int, int) -> std::optional<bool> {
        ShowHiddenMessage(window.Verdict());
        return std::nullopt;
    };
}

}  // namespace lingxi::win32
