#pragma once

#include "MainWindowPictures.h"

class frmMain;

// The picture pairs of Kelmoran's main window, where its loaded form's widgets place them.
MainWindowPictures mainWindowPictures(const frmMain& form);
