#pragma once

class QWidget;

namespace Platform
{

// Keeps a resizable window at least width x height, measured as the outer size of a window with the classic frame
// (8-pixel borders, a 30-pixel title bar); the client area then never drops below the size its layout was made for.
void SetMinimumOuterSize(QWidget *window, int width, int height);

} // namespace Platform
