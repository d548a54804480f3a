#pragma once

// The names under which lingxi.rc stores the program's pictures. Shared by the resource script
// and the code, so it holds nothing but macros.
#define DEFAULT_ICON_NAME "DEFAULT_ICON"
#define ASK_CURSOR_NAME "ASK_CURSOR"
#define EXPLANATION_CURSOR_NAME "EXPLANATION_CURSOR"
#define VERDICT_CURSOR_NAME "VERDICT_CURSOR"
#define BACKGROUND_PICTURE_NAME "BACKGROUND_PICTURE"
