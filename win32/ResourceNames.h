#pragma once

// The names under which lingxi.rc stores the program's pictures. Shared by the resource script
// and the code, so it holds nothing but macros.
// The program icon at every size from 16 to 256 pixels; also the executable's file icon.
#define APPLICATION_ICON_NAME "APPLICATION_ICON"
// The 32 x 32, 256-colour icon of the window at 96 DPI.
#define DEFAULT_ICON_NAME "DEFAULT_ICON"
// The cursors at 32 pixels, and at 48 and 64 pixels for 150 % and 200 %.
#define ASK_CURSOR_NAME "ASK_CURSOR"
#define ASK_CURSOR_48_NAME "ASK_CURSOR_48"
#define ASK_CURSOR_64_NAME "ASK_CURSOR_64"
#define EXPLANATION_CURSOR_NAME "EXPLANATION_CURSOR"
#define EXPLANATION_CURSOR_48_NAME "EXPLANATION_CURSOR_48"
#define EXPLANATION_CURSOR_64_NAME "EXPLANATION_CURSOR_64"
#define VERDICT_CURSOR_NAME "VERDICT_CURSOR"
#define VERDICT_CURSOR_48_NAME "VERDICT_CURSOR_48"
#define VERDICT_CURSOR_64_NAME "VERDICT_CURSOR_64"
#define BACKGROUND_PICTURE_NAME "BACKGROUND_PICTURE"
