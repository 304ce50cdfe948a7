#pragma once

#include "forms/Label.h"

// The web-link label's design, the same on every window that carries one: the web site
// address in bold blue on white, the link cursor over the whole label, and its tooltip. Only
// its place, size and tab index differ from window to window.
forms::LabelDesign webLinkLabelDesign(int left, int top, int width, int height, int tabIndex);
