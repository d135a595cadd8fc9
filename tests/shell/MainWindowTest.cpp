/*
 * Checks the main form built over TestFolders(): menu images stacked with equal gaps for each
 * window height and panel, each caption placed beside its image, the setup entry shown and enabled
 * only while IsAdministrator is set, the temp folder under ConfigDir emptied of files at
 * construction and destruction, and construction completing the data folder tree and
 * configuration. IsAdministrator is a global that the tests set and reset themselves.
 */
#include "shell/TarvolimiaMainCode.h"

#include "core/Config.h"
#include "core/ui/ImageButton.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace
{

// Gathers the y of every visible child label whose name ends in "Image" and sorts them, so the
// result does not depend on the order findChildren gives.
QList<int> Tops(QWidget *panel)
{
    QList<int> tops;
    for (QLabel *image : panel->findChildren<QLabel *>()) {
        if (image->objectName().endsWith(QLatin1String("Image")) && !image->isHidden())
            tops << image->y();
    }
    std::sort(tops.begin(), tops.end());
    return tops;
}

TEST(MainWindowTest, MenusAreLaidOutWithEqualGaps)
{
    // The first image always sits at 24, and the gap is even. At height 562 the main menu's six
    // images step by 93 (24 to 489), the more menu's eight step by 66, and for an administrator
    // its nine step by 58. The extra entry is the setup item.
    const struct
    {
        int height;
        int panel;
        bool administrator;
        QList<int> tops;
    } cases[] = {
        {562, 0, false, {24, 117, 210, 303, 396, 489}},
        {562, 1, false, {24, 90, 156, 222, 288, 354, 420, 486}},
        {562, 1, true, {24, 82, 140, 198, 256, 314, 372, 430, 488}},
        {800, 0, false, {24, 164, 304, 444, 584, 724}},
        {800, 1, false, {24, 124, 224, 324, 424, 524, 624, 724}},
    };
    for (const auto &c : cases) {
        TTarvolimiaMainForm form(TestFolders());
        // Set before the layout, because LayoutMenus decides from it whether the setup entry takes
        // a slot; it is cleared at the end of the case.
        IsAdministrator = c.administrator;
        form.resize(784, c.height);
        form.ActiveMenuPanel = c.panel;
        form.ShowActivePanel();
        form.LayoutMenus();
        // Panel 0 is the main menu; any other value picks the more menu.
        QWidget *panel = c.panel == 0 ? form.TarvolimiaMainPanelMainMenu : form.TarvolimiaMainPanelMoreMenu;
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(Tops(panel), c.tops) << "height " << c.height << " panel " << c.panel;
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            if (!label->objectName().endsWith(QLatin1String("Label")) || label->isHidden())
                continue;
            // chopped(5) drops "Label", so "XLabel" pairs with "XImage"; each caption must sit 54
            // right and 16 below its image.
            const auto *image = panel->findChild<QLabel *>(label->objectName().chopped(5) + QStringLiteral("Image"));
            ASSERT_TRUE(image);
            EXPECT_EQ(label->pos(), image->pos() + QPoint(54, 16)) << label->objectName().toStdString();
        }
        IsAdministrator = false;
    }
}

TEST(MainWindowTest, SetupIsOfferedToTheAdministratorOnly)
{
    TTarvolimiaMainForm form(TestFolders());
    form.resize(784, 562);
    form.LayoutMenus();
    // IsAdministrator is still false here, so setup is hidden and disabled.
    EXPECT_TRUE(form.TarvolimiaMainMoreMenuSetup->Image()->isHidden());
    EXPECT_TRUE(form.TarvolimiaMainMoreMenuSetup->Label()->isHidden());
    EXPECT_FALSE(form.TarvolimiaMainMoreMenuSetup->IsEnabled());

    IsAdministrator = true;
    form.LayoutMenus();
    EXPECT_FALSE(form.TarvolimiaMainMoreMenuSetup->Label()->isHidden());
    EXPECT_TRUE(form.TarvolimiaMainMoreMenuSetup->IsEnabled());
}

TEST(MainWindowTest, ScratchFolderIsEmptiedAtCreateAndDestroyKeepingSubfolders)
{
    // A subfolder, a plain file and a dot file are placed before the form exists. QDir::Hidden is
    // needed in the listing, or the dot file would go uncounted.
    const QString scratch = ConfigDir + QStringLiteral("temp/");
    QDir().mkpath(scratch + QStringLiteral("keep"));
    const auto leave = [&](const char *name) {
        QFile file(scratch + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    leave("old.xml");
    leave(".hidden");
    {
        TTarvolimiaMainForm form(TestFolders());
        EXPECT_EQ(QDir(scratch).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("keep")});
        // Written while the form lives, so only the form's destruction at the closing brace can
        // remove it.
        leave("during.tmp");
    }
    EXPECT_EQ(QDir(scratch).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep")});
}

TEST(MainWindowTest, CreateCompletesTheFolderTreeAndTheConfiguration)
{
    // A file already in dict/comp must survive construction, and config.xml is filled with text
    // that is not XML to check it gets replaced.
    QDir().mkpath(ProgramDir + QStringLiteral("dict/comp"));
    QFile keep(ProgramDir + QStringLiteral("dict/comp/zavo.comp.abc.xml"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    QFile broken(ConfigDir + QStringLiteral("config.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not xml");
    broken.close();

    TTarvolimiaMainForm form(TestFolders());
    for (const QString &folder : DataFolderTree())
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_TRUE(QFile::exists(ProgramDir + QStringLiteral("dict/comp/zavo.comp.abc.xml")));
    EXPECT_TRUE(IsConfigFileValid());
    // A nonzero BackColor shows the defaults were loaded after the broken file was rejected.
    EXPECT_NE(AppSettings.BackColor, 0) << "defaults loaded";
    EXPECT_EQ(ConfigDir, TestFolders().appDataDir + QStringLiteral("zumt/zavo/"));
    EXPECT_EQ(DataDir, ProgramDir);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ZUMT - Brevalon"));
}

} // namespace
