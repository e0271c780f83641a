// The help, the version window and the settings viewer, opened from the main window's menu as a user opens them.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include "GuiTest.h"
#include "ProgramFixture.h"
#include "core/localization/MainWindowNames.h"
#include "core/shell/WindowPlacement.h"
#include "gui/shell/HelpViewer.h"
#include "gui/shell/SettingsViewer.h"
#include "gui/shell/VersionWindow.h"

using namespace morvik;
using test::ProgramFixture;

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before every slot; it matters because several slots switch to Czech through a
    // global language setting that a fresh fixture does not reset.
    void init() { SetLanguage(Language::English); }

    // The help-viewer form shows the guide of the session's language in the built-in viewer.
    void theViewerShowsThePageOfTheLanguage()
    {
        ProgramFixture f;
        // StartFolderWith provides both pages, English at the top and Czech under cs, and returns
        // the folder that the expected paths are built from.
        const std::string start = f.StartFolderWith({"Morvik.htm", "cs/Morvik.htm"});
        // WIN1 must be chosen before OProgramu1 so the help goes to the built-in viewer, not to
        // the desktop.
        f.Action(names::WIN1)->trigger();
        f.Action(names::OProgramu1)->trigger();
        HelpViewer* viewer = f.auxiliary->Help();
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->Page(), start + "/Morvik.htm");
        const auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        // The check relies on each page's text holding its own relative path, so the English and
        // Czech pages are told apart by content and not only by Page().
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Morvik.htm")));
        // No desktop hand-off and no dialog show that the viewer path neither used the browser nor
        // found a page missing.
        QVERIFY(f.opened.empty());
        QVERIFY(f.dialogs.Recorded().empty());

        // A language switch turns the open viewer to the other page.
        f.Action(names::Cestina)->trigger();
        // The switch reloads the viewer that is already open; no second OProgramu1 trigger is
        // needed.
        QCOMPARE(viewer->Page(), start + "/cs/Morvik.htm");
        QVERIFY(browser->toPlainText().contains(QStringLiteral("cs/Morvik.htm")));
        viewer->close();
    }

    // The web-page form hands the page to the desktop's browser; when none starts, the viewer shows it.
    void theWebPageGoesToTheBrowser()
    {
        ProgramFixture f;
        const std::string start = f.StartFolderWith({"Morvik.htm", "cs/Morvik.htm"});
        // HTML1 is checked from the start, so the web-page form is in effect without triggering
        // it.
        QVERIFY(f.Action(names::HTML1)->isChecked());
        f.Action(names::Cestina)->trigger();
        f.Action(names::OProgramu1)->trigger();
        QCOMPARE(f.opened.size(), std::size_t(1));
        // f.opened collects the URLs handed to the desktop; the single entry is the local-file URL
        // of the Czech page.
        QCOMPARE(f.opened[0], QUrl::fromLocalFile(QString::fromStdString(start + "/cs/Morvik.htm")));
        QVERIFY(!f.auxiliary->Help()->isVisible());

        // With desktopWorks false the hand-off fails, and the same page must then appear in the
        // viewer instead.
        f.desktopWorks = false;
        f.Action(names::OProgramu1)->trigger();
        QVERIFY(f.auxiliary->Help()->isVisible());
        QCOMPARE(f.auxiliary->Help()->Page(), start + "/cs/Morvik.htm");
        f.auxiliary->Help()->close();
    }

    // A missing page: message 128 with its path, once until the main caption set is applied again.
    void aMissingPageIsReportedOnce()
    {
        // Each form gets a fresh fixture, and both must give the same single warning, so the
        // missing-page notice does not depend on the chosen form.
        for (const char* form : {names::HTML1, names::WIN1}) {
            ProgramFixture f;
            // Only the English page exists, so the Czech request for start + "/cs/Morvik.htm"
            // finds nothing.
            const std::string start = f.StartFolderWith({"Morvik.htm"});
            f.Action(form)->trigger();
            f.Action(names::Cestina)->trigger();
            f.Action(names::OProgramu1)->trigger();
            QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
            const RecordedDialog& notice = f.dialogs.Last();
            QCOMPARE(notice.kind, DialogKind::Warning);
            QVERIFY(notice.title.empty());
            // The notice has an empty title, and its text is the localized message, a blank line,
            // then the full missing path.
            QCOMPARE(QString::fromStdString(notice.text),
                     QString::fromStdString("Adresář souboru Help nenalezen !\r\n\r\n" + start + "/cs/Morvik.htm"));
            f.Action(names::OProgramu1)->trigger();
            // A repeated request in the same language records nothing new, so the count stays at
            // 1.
            QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));

            // English has its page; back in Czech the notice comes once more.
            f.Action(names::Anglictina)->trigger();
            // Returning to Czech applies the main captions again and rearms the notice, so the
            // next request raises the count to 2.
            f.Action(names::Cestina)->trigger();
            f.Action(names::OProgramu1)->trigger();
            QCOMPARE(f.dialogs.Recorded().size(), std::size_t(2));
            // A missing page reaches neither the desktop nor the viewer.
            QVERIFY(f.opened.empty());
            QVERIFY(!f.auxiliary->Help()->isVisible());
        }
    }
};
MORVIK_GUI_TEST(HelpTest);

class VersionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage(Language::English); }

    void opensWithTheVersionAndWaitsForItsClose()
    {
        ProgramFixture f;
        // The main window is shown so the test can see it disabled while the version window is
        // open and enabled again once it closes.
        f.window->show();
        QVERIFY(f.Action(names::OVerzi1)->isEnabled());
        QCOMPARE(f.Action(names::OVerzi1)->shortcut(), QKeySequence(Qt::Key_F2));
        f.Action(names::OVerzi1)->trigger();
        VersionWindow* version = f.auxiliary->Version();
        QVERIFY(version->isVisible());
        QCOMPARE(version->objectName(), QStringLiteral("TForm2"));
        QVERIFY(!f.window->isEnabled());
        QCOMPARE(version->findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("Version :  1.0.0"));
        QCOMPARE(version->windowTitle(), QStringLiteral("  Morvik  -  About version"));

        // The window is moved before closing so the placement saved on close can be compared with
        // a known position.
        version->move(40, 50);
        version->close();
        QVERIFY(f.window->isEnabled());
        const WindowPlacement kept = ReadWindowPlacement(f.context.settings, Form::Version, 1024);
        QCOMPARE(kept.left, version->x());  // the frame's corner
        QCOMPARE(kept.width, version->width());
    }

    // Each contact address opens a new mail to it; when the desktop cannot, message 61.
    void everyContactOpensAMail()
    {
        ProgramFixture f;
        VersionWindow* version = f.auxiliary->Version();
        // Each entry pairs a widget's object name with its address; the first three are buttons
        // whose text is the address, the last two are labels.
        const struct {
            const char* name;
            const char* address;
        } contacts[] = {{"BitBtn1", "morvik@example.org"},
                        {"BitBtn2", "morvik-help@example.org"},
                        {"BitBtn3", "morvik-bugs@example.org"},
                        {"Label4", "morvik-dev@example.org"},
                        {"Label5", "morvik-docs@example.org"}};
        for (const auto& contact : contacts) {
            // Clearing before each contact lets every pass count exactly one new URL.
            f.opened.clear();
            const QString name = QString::fromLatin1(contact.name);
            // A QPushButton is looked up first; any name without one must be a QLabel, and
            // QVERIFY2 reports the missing name.
            if (auto* button = version->findChild<QPushButton*>(name)) {
                QCOMPARE(button->text(), QString::fromLatin1(contact.address));
                button->click();
            } else {
                auto* label = version->findChild<QLabel*>(name);
                QVERIFY2(label, contact.name);
                // The label is driven by emitting linkActivated with a mailto link, as a click on
                // its link would.
                emit label->linkActivated(QStringLiteral("mailto:") + QString::fromLatin1(contact.address));
            }
            QCOMPARE(f.opened.size(), std::size_t(1));
            QCOMPARE(f.opened[0], QUrl(QStringLiteral("mailto:") + QString::fromLatin1(contact.address)));
        }
        QVERIFY(f.dialogs.Recorded().empty());

        // With the desktop failing, one click gives one dialog carrying the English error text,
        // since init set English.
        f.desktopWorks = false;
        version->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
        QCOMPARE(f.dialogs.Last().text, std::string("Error of loading e-mail program"));
    }

    void closesWhenAnotherWindowIsActivated()
    {
        ProgramFixture f;
        f.window->show();
        f.Action(names::OVerzi1)->trigger();
        VersionWindow* version = f.auxiliary->Version();
        // Waiting until the version window is active is needed; otherwise activating another
        // window would not change which window is active.
        QVERIFY(QTest::qWaitForWindowActive(version));
        QWidget other;
        other.show();
        other.activateWindow();
        // QTRY_VERIFY polls because the activation change arrives through the event loop and not
        // at once.
        QTRY_VERIFY(!version->isVisible());
        QVERIFY(f.window->isEnabled());
    }
};
MORVIK_GUI_TEST(VersionWindowTest);

class SettingsViewerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage(Language::English); }

    void aFileNeverWrittenIsReported()
    {
        // A fresh fixture has no settings file written, so the command reports this instead of
        // opening the viewer.
        ProgramFixture f;
        f.Action(names::VypisIniSouboru)->trigger();
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
        QCOMPARE(f.dialogs.Last().text, std::string("INI file was not created yet !"));
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Information);
        QVERIFY(!f.auxiliary->Viewer()->isVisible());
    }

    // The grid lists the settings of the run, a key the program has just written included, and cannot be edited.
    void showsTheKeysTheProgramWrote()
    {
        ProgramFixture f;
        const std::string path = f.temp.path().toStdString() + "/Morvik.INI";
        // One section and one key are written and loaded, giving the run a known file whose name
        // appears in the title.
        f.Write(path, "[--  Setting  --]\njazyk cesky=0\n");
        f.context.settings = SettingsFile::Load(path);
        // Switching to Czech makes the captions Czech and changes jazyk cesky from the 0 in the
        // file to 1, which the grid must show.
        f.Action(names::Cestina)->trigger();
        f.Action(names::VypisIniSouboru)->trigger();
        SettingsViewer* viewer = f.auxiliary->Viewer();
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("  Morvik :   Inicializační soubor - Morvik.INI"));
        auto* grid = viewer->findChild<QTableWidget*>(QStringLiteral("ValueListEditor1"));
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Klíč"));
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // rowOf matches column 0 exactly and returns -1 when the key is absent, so the test
        // assumes no row order.
        auto rowOf = [grid](const QString& key) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (grid->item(row, 0)->text() == key) return row;
            }
            return -1;
        };
        // Section headers take rows of their own in the key column.
        QVERIFY(rowOf(QStringLiteral("[--  Setting  --]")) >= 0);
        const int language = rowOf(QStringLiteral("jazyk cesky"));
        QVERIFY(language >= 0);
        QCOMPARE(grid->item(language, 1)->text(), QStringLiteral("1"));
        // This key was not in the written file, so its row shows that the grid lists what the
        // program wrote during the run.
        QVERIFY(rowOf(QStringLiteral("Prob_u-Form1.width")) >= 0);
        viewer->close();
    }
};
MORVIK_GUI_TEST(SettingsViewerTest);

#include "AuxiliaryWindowsTest.moc"
