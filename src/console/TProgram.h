// Kept only while the end-to-end console driver still includes the window by its former file name.
#pragma once

#include "console/ConsoleWindow.h"
