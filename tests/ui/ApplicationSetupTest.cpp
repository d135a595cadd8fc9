/*
 * Checks that SetUpApplication sets the application name and installs a translator for Qt's own
 * texts. It compares a line edit's standard context menu before and after, then removes the
 * translators and restores the name so later tests see English.
 */
#include "platform/ui/ApplicationSetup.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

QStringList ContextMenuTexts()
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

TEST(ApplicationSetupTest, QtsOwnTextsComeOutInPolish)
{
    const QString name = QCoreApplication::applicationName();
    const QStringList english = ContextMenuTexts();
    // Precondition: the test starts with Qt's untranslated texts.
    ASSERT_EQ(english.value(0), "&Undo");

    Platform::SetUpApplication(QStringLiteral("ZUMT - Brevalon"));
    EXPECT_EQ(QCoreApplication::applicationName(), "ZUMT - Brevalon");
    const QStringList polish = ContextMenuTexts();
    EXPECT_EQ(polish.value(0), "&Cofnij");
    EXPECT_TRUE(polish.contains(QStringLiteral("&Wklej"))) << polish.join(QLatin1Char('|')).toStdString();

    // The other tests keep Qt's English texts and the test program's name.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(ContextMenuTexts(), english);
}

} // namespace
