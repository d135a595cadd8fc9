#pragma once

// Checks a window's fixed layout: where each named part stands and what its caption says.

#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QWidget;

struct LayoutPart
{
    std::string name; // objectName, after the prefix given to ExpectLayout
    QRect rect;       // a label's size follows its text, so only its position is given (size 0 x 0)
    const char *text = nullptr;
};

// Each part is found under window by prefix + name and stands at its place with its caption; the parts keep inside
// the window and clear of each other, so captions in the face used fit the places laid out for them.
void ExpectLayout(const QWidget &window, const std::vector<LayoutPart> &parts, const QString &prefix = QString());
