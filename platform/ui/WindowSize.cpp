/*
 * Turns an outer window size into a minimum client size by subtracting a fixed frame allowance.
 */
#include "platform/ui/WindowSize.h"

#include <QWidget>

namespace Platform
{

namespace
{

constexpr int kFrameWidth = 2 * 8;
constexpr int kFrameHeight = 30 + 8;

} // namespace

void SetMinimumOuterSize(QWidget *window, int width, int height)
{
    // Example: an outer size of 400 x 300 gives a minimum client size of 384 x 262.
    window->setMinimumSize(width - kFrameWidth, height - kFrameHeight);
}

} // namespace Platform
