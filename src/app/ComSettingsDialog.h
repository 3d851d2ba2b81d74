// Kept only while the end-to-end console driver still includes the port dialog by its former file name.
#pragma once

#include "app/PortSettingsDialog.h"
