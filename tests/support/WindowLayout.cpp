/*
 * Checks a window's layout part by part: it finds each part by prefix and name, compares its place
 * and any caption, and checks that it stays inside the window and clear of every earlier part.
 */
#include "tests/support/WindowLayout.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

void ExpectLayout(const QWidget &window, const std::vector<LayoutPart> &parts, const QString &prefix)
{
    std::vector<const QWidget *> placed;
    for (const LayoutPart &part : parts) {
        const auto *widget = window.findChild<QWidget *>(prefix + QString::fromStdString(part.name));
        // ASSERT returns from the whole function, so the parts after a missing one are not
        // checked.
        ASSERT_TRUE(widget) << part.name;
        // A zero size means the place is given as a position only.
        if (part.rect.size().isEmpty()) {
            EXPECT_EQ(widget->pos(), part.rect.topLeft()) << part.name;
        } else {
            EXPECT_EQ(widget->geometry(), part.rect) << part.name;
        }
        if (part.text) {
            const auto *label = qobject_cast<const QLabel *>(widget);
            ASSERT_TRUE(label) << part.name << " is no label";
            EXPECT_EQ(label->text(), QString::fromUtf8(part.text)) << part.name;
        }
        EXPECT_TRUE(window.rect().contains(widget->geometry())) << part.name;
        // Each new part is compared with the earlier ones only, so every pair is checked exactly
        // once.
        for (const QWidget *other : placed) {
            EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                << part.name << " overlaps " << other->objectName().toStdString();
        }
        placed.push_back(widget);
    }
}
