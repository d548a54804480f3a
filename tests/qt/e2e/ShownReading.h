#pragma once

// The readings as the Linux program's end-to-end tests ask for them (see AskingAndReading.h).
#include "AskingAndReading.h"
#include "RunningLingxi.h"
