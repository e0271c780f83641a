// The main window's output commands: the chart export to each target, the screen capture, the word processor
// and the viewers, with the desktop's programs replaced by recorders.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "BackgroundWorkSupport.h"
#include "GuiTest.h"
#include "MainWindowFixture.h"
#include "core/chart/GraphExport.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/TextCis.h"
#include "core/shell/DateTimeText.h"
#include "core/shell/Folders.h"
#include "core/shell/GraphTargetSetting.h"
#include "gui/distribution/DistributionFunctionWindow.h"
#include "gui/kit/DesktopCommands.h"
#include "gui/mainwindow/ToolWindows.h"
#include "gui/parametric/ParametricWindow.h"

using namespace morvik;

namespace {

// Returns an empty array when the file cannot be opened, so a missing export fails the test's
// startsWith check rather than throwing.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points the program's temporary folder at an empty folder of the test for as long as it lives.
class TemporaryFolderWatch {
public:
    // The previous TMPDIR value is saved before the variable is pointed at the test's folder, and
    // the destructor writes it back.
    TemporaryFolderWatch() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", folder_.path().toUtf8()); }
    ~TemporaryFolderWatch() { qputenv("TMPDIR", previous_); }
    // Lists everything in the folder except "." and "..", so an empty list means nothing was left
    // behind.
    QStringList Left() const { return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    // QTemporaryDir removes its folder, with anything inside it, when it is destroyed.
    QTemporaryDir folder_;
    QByteArray previous_;
};

// Object names of the four target actions, in the order in which CheckedTargets reports them.
const char* const TargetItems[] = {"Schranka", "Bitmapa", "Metafile", "JPGFile"};

// Collects the ticked targets in TargetItems order, so a one-element result shows that exactly one
// target is ticked.
std::vector<const char*> CheckedTargets(const test::MainWindowFixture& f)
{
    std::vector<const char*> checked;
    for (const char* item : TargetItems) {
        if (f.Action(item)->isChecked()) checked.push_back(item);
    }
    return checked;
}

}  // namespace

class GraphExportCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Starts on the clipboard; each click below must leave exactly its expected item ticked, and
    // the last choice must survive a restart built from the written settings.
    void targetItemsKeepExactlyOneTickedAndTheChoiceIsStored()
    {
        test::MainWindowFixture f;
        QCOMPARE(CheckedTargets(f), std::vector<const char*>{"Schranka"});
        // The action that is clicked, and the only action expected to be ticked afterwards.
        struct Click {
            const char* item;
            const char* checked;
        };
        const Click clicks[] = {
            {"Schranka", "Bitmapa"},  // unticking the clipboard falls to the bitmap
            {"JPGFile", "JPGFile"},   {"Metafile", "Metafile"},
            {"Metafile", "Schranka"},  // unticking any other target falls to the clipboard
            {"JPGFile", "JPGFile"},
        };
        for (const Click& click : clicks) {
            f.Action(click.item)->trigger();
            QCOMPARE(CheckedTargets(f), std::vector<const char*>{click.checked});
        }
        // Settings are written explicitly, so ReadGraphTarget sees the current choice.
        f.window->WriteSettings();
        QCOMPARE(ReadGraphTarget(f.context.settings), GraphTarget::Jpeg);

        // A second fixture built from the saved settings text checks that the choice is restored
        // on start.
        test::MainWindowFixture next(f.context.settings.Text());
        QCOMPARE(CheckedTargets(next), std::vector<const char*>{"JPGFile"});
    }

    // Each row gives a target action, the expected file suffix, the format's leading bytes and the
    // expected kind of save dialog.
    void everyFileTargetWritesItsPicture_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("start");
        // Held as int so the column uses a type QTest already handles; the DialogType values are
        // cast on both sides.
        QTest::addColumn<int>("dialog");
        // clang-format off
        QTest::newRow("bitmap") << "Bitmapa" << "bmp" << QByteArray("BM") << int(DialogType::SaveFile);
        QTest::newRow("vector") << "Metafile" << "svg" << QByteArray("<?xml") << int(DialogType::SaveFile);
        QTest::newRow("jpeg") << "JPGFile" << "jpg" << QByteArray("\xFF\xD8\xFF") << int(DialogType::SavePicture);
        // clang-format on
    }
    void everyFileTargetWritesItsPicture()
    {
        QFETCH(QString, item);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, start);
        QFETCH(int, dialog);
        test::MainWindowFixture f;
        // The temporary folder is redirected only after the fixture exists, so only files made
        // during the export can show up in it.
        const TemporaryFolderWatch temporary;
        f.Open(f.Fixture("uniform.dis"));
        // Action takes a C string, so the row's QString is converted first.
        f.Action(item.toLatin1().constData())->trigger();
        const QString path = QString::fromStdString(f.context.folders.GraphsFolder) + "/chart." + suffix;
        // Clearing first leaves only the export's own dialog in Recorded, which the size check of
        // 1 relies on.
        f.dialogs.Clear();
        f.dialogs.AnswerPath(path.toStdString());
        // QAction::trigger does nothing on a disabled action, so this check makes a disabled
        // command fail here rather than later at the file check.
        QVERIFY(f.Action(names::UlozGraf1)->isEnabled());
        f.Action(names::UlozGraf1)->trigger();

        const QByteArray written = FileBytes(path);
        QVERIFY2(written.startsWith(start), qPrintable(path));
        // SVG output is checked as text; the raster formats must also decode through QImage.
        if (suffix == "svg") QVERIFY(written.contains("<svg"));
        else QVERIFY(!QImage::fromData(written).isNull());
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
        const RecordedDialog& asked = f.dialogs.Last();
        QCOMPARE(int(asked.type), dialog);
        QCOMPARE(asked.file.folder, f.context.folders.GraphsFolder);
        QCOMPARE(QString::fromStdString(asked.file.defaultSuffix), suffix);
        // The filter pairs a label with a pattern, separated by '|'; for bmp it reads
        // "Distributions Files (*.bmp)|*.bmp|All files (*.*)|*.*".
        QCOMPARE(QString::fromStdString(asked.file.filter),
                 QString("Distributions Files (*.%1)|*.%1|All files (*.*)|*.*").arg(suffix));
        // The export must leave nothing in the temporary folder.
        QCOMPARE(temporary.Left(), QStringList());
    }

    // Whatever happens after the bitmap is made (overwrite, keep the old file, cancel), it does not stay.
    void jpegLeavesNoTemporaryBitmap_data()
    {
        // "yes" or "no" answers the overwrite question after a path is chosen; "cancel" cancels
        // the save dialog itself.
        QTest::addColumn<QString>("answer");
        // clang-format off
        QTest::newRow("yes") << "yes";
        QTest::newRow("no") << "no";
        QTest::newRow("cancel") << "cancel";
        // clang-format on
    }
    void jpegLeavesNoTemporaryBitmap()
    {
        QFETCH(QString, answer);
        test::MainWindowFixture f;
        const TemporaryFolderWatch temporary;
        f.Open(f.Fixture("uniform.dis"));
        f.Action("JPGFile")->trigger();
        // An existing file at the chosen path makes the overwrite question appear; Write returns
        // the path it used.
        const std::string path = f.Write(f.context.folders.GraphsFolder + "/old.jpg", "old picture");
        f.dialogs.Clear();
        if (answer == "cancel") {
            f.dialogs.AnswerCancel();
        } else {
            f.dialogs.AnswerPath(path);
            if (answer == "yes") f.dialogs.AnswerYes();
            else f.dialogs.AnswerNo();
        }
        f.Action(names::UlozGraf1)->trigger();

        // In all three cases the temporary folder must be empty afterwards.
        QCOMPARE(temporary.Left(), QStringList());
        const QByteArray kept = FileBytes(QString::fromStdString(path));
        // The file holds JPEG bytes only when overwriting was allowed; after "no" or "cancel" it
        // still contains the old text.
        QCOMPARE(kept.startsWith("\xFF\xD8"), answer == "yes");
        // After a path is given, the last dialog is message 21 formatted with that path; after a
        // cancel, no question is asked.
        if (answer != "cancel") QCOMPARE(f.dialogs.Last().text, FormatText(21, path));
    }

    // The chart windows' own "Graf" buttons export the same way, each from its own menu of targets.
    void chartWindowsExportThroughTheSameCommand_data()
    {
        // The object name that the selected chart window must carry.
        QTest::addColumn<QString>("form");
        // clang-format off
        QTest::newRow("distribution function") << "TForm10";
        QTest::newRow("parametric distribution") << "TForm12";
        // clang-format on
    }
    void chartWindowsExportThroughTheSameCommand()
    {
        QFETCH(QString, form);
        test::MainWindowFixture f;
        // The tool windows are built over the fixture's own main window and context.
        ToolWindows tools(*f.window, f.context);
        f.Open(f.Fixture("uniform.dis"));
        // The distribution window comes from Distribution() and the parametric one from Window(3);
        // the objectName check below confirms that the right one was picked.
        QWidget* window = form == "TForm10" ? static_cast<QWidget*>(tools.Distribution()) : tools.Window(3);
        // Each window is filled in its own way, and WaitForWork must report that the background
        // computation finished before anything is exported.
        if (form == "TForm10") f.Action(names::KrivkaTrvZat)->trigger();
        else static_cast<ParametricWindow*>(window)->Start();
        QVERIFY(test::WaitForWork());
        QCOMPARE(window->objectName(), form);

        window->findChild<QAction*>("Bitmapa")->trigger();
        // Picking the bitmap in the window's own menu unticks that menu's clipboard item.
        QVERIFY(!window->findChild<QAction*>("Schranka")->isChecked());
        const std::string path = f.context.folders.GraphsFolder + "/window.bmp";
        f.dialogs.Clear();
        f.dialogs.AnswerPath(path);
        window->findChild<QToolButton*>("UlozGraf")->click();
        QVERIFY(FileBytes(QString::fromStdString(path)).startsWith("BM"));
        QCOMPARE(f.dialogs.Last().file.folder, f.context.folders.GraphsFolder);
        // The main window's own choice is untouched.
        QVERIFY(f.Action("Schranka")->isChecked());
    }

    void clipboardTargetPutsTheChartThere()
    {
        test::MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        // The clipboard is cleared so that any image found afterwards can only come from the
        // export.
        QGuiApplication::clipboard()->clear();
        f.dialogs.Clear();
        // No target is picked, so the fixture's default clipboard target is used.
        f.Action(names::UlozGraf1)->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        QVERIFY(data->hasFormat("image/svg+xml"));
        // Exporting to the clipboard opens no dialog at all.
        QVERIFY(f.dialogs.Recorded().empty());
    }
};
MORVIK_GUI_TEST(GraphExportCommandTest);

class DesktopCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs cleanup after each test function; resetting both hooks keeps recorders that
    // capture locals from outliving their test.
    void cleanup()
    {
        SetProcessStarter({});
        SetUrlOpener({});
    }

    void wordProcessorTriesEachProgramUntilOneStarts()
    {
        test::MainWindowFixture f;
        const TemporaryFolderWatch temporary;
        QStringList tried;
        // The starter returns whether the program started and fills the reason on failure; here
        // only abiword succeeds.
        SetProcessStarter([&tried](const QString& program, const QStringList&, QString& reason) {
            tried << program;
            reason = QStringLiteral("not installed");
            return program == QLatin1String("abiword");
        });
        f.Action(names::OtevriWord1)->trigger();
        // Programs are tried in order and the search stops at the first success, so xdg-open is
        // never reached.
        QCOMPARE(tried, (QStringList{"libreoffice", "abiword"}));
        QVERIFY(f.dialogs.Recorded().empty());

        // None starts: one message box names every program and its reason.
        SetProcessStarter([](const QString& program, const QStringList& arguments, QString& reason) {
            reason = program == QLatin1String("xdg-open") && arguments.value(0).endsWith(".odt")
                         ? QStringLiteral("no application for the new document")
                         : QStringLiteral("not installed");
            return false;
        });
        // The toolbar button runs the same command as the menu item.
        f.Find<QToolButton>(names::OtevriWord)->click();
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        // Each failure appears as "program : reason" in the single error box.
        for (const char* part : {"libreoffice : not installed", "abiword : not installed",
                                 "xdg-open : no application for the new document"}) {
            QVERIFY2(f.dialogs.Last().text.find(part) != std::string::npos, part);
        }
        // Neither a started word processor nor a failure leaves a new document's file behind.
        QCOMPARE(temporary.Left(), QStringList());

        // The desktop took the new document: its file stays, for the user works in it.
        QString document;
        // Only xdg-open succeeds, and the document path it receives is recorded.
        SetProcessStarter([&document](const QString& program, const QStringList& arguments, QString&) {
            if (program != QLatin1String("xdg-open")) return false;
            document = arguments.value(0);
            return true;
        });
        f.Action(names::OtevriWord1)->trigger();
        // Exactly that one document file remains in the temporary folder.
        QCOMPARE(temporary.Left(), QStringList{QFileInfo(document).fileName()});
    }

    // The reader of pdf files is a pdf viewer, never the user guide; when none starts, message 710 names each.
    void pdfReaderStartsAViewerOrSaysWhyNot()
    {
        test::MainWindowFixture f;
        QStringList tried;
        // The URL opener is made to succeed, so the list below shows that the command still goes
        // through the process starter.
        SetUrlOpener([](const QString&) { return true; });
        SetProcessStarter([&tried](const QString& program, const QStringList& arguments, QString& reason) {
            // Each entry is the program, a space and its joined arguments, so "evince " means it
            // was given no arguments.
            tried << program + QStringLiteral(" ") + arguments.join(QLatin1Char(' '));
            reason = QStringLiteral("not installed");
            return program == QLatin1String("okular");
        });
        f.Action(names::TextAdobe)->trigger();
        QCOMPARE(tried, (QStringList{"evince ", "okular "}));
        QVERIFY(f.dialogs.Recorded().empty());

        // Every viewer fails with the same reason.
        SetProcessStarter([](const QString&, const QStringList&, QString& reason) {
            reason = QStringLiteral("ended with code 1");
            return false;
        });
        f.Action(names::TextAdobe)->trigger();
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        // rfind with position 0 tests whether the text begins with message 710.
        QVERIFY(f.dialogs.Last().text.rfind(TextCis(710), 0) == 0);
        QVERIFY(f.dialogs.Last().text.find("evince : ended with code 1") != std::string::npos);
    }

    void viewersOpenTheGraphsFolder()
    {
        test::MainWindowFixture f;
        QStringList opened;
        SetUrlOpener([&opened](const QString& url) {
            opened << url;
            return true;
        });
        // The graphs folder as a file URL string, the form the opener receives.
        const QString graphs = QUrl::fromLocalFile(QString::fromStdString(f.context.folders.GraphsFolder)).toString();
        f.Action(names::VolejPicture1)->trigger();
        f.Action(names::ProhlSoubor1)->trigger();
        // Each of the two actions opens the same folder URL once.
        QCOMPARE(opened, (QStringList{graphs, graphs}));

        // The desktop has nothing to open the folder with: a message says so.
        SetUrlOpener([](const QString&) { return false; });
        f.dialogs.Clear();
        f.Action(names::VolejPicture1)->trigger();
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
        // The message names the folder that could not be opened.
        QVERIFY(f.dialogs.Last().text.find(f.context.folders.GraphsFolder) != std::string::npos);
    }

    void screenCaptureLeavesAPictureOnTheClipboard()
    {
        test::MainWindowFixture f;
        // The window is shown and exposed, so there is something on screen to capture.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QGuiApplication::clipboard()->clear();
        // The action is enabled directly, because trigger would be ignored on a disabled action.
        f.Action(names::UlozOkno1)->setEnabled(true);
        f.Action(names::UlozOkno1)->trigger();
        const QImage picture = QGuiApplication::clipboard()->image();
        QVERIFY(!picture.isNull());
        // The captured picture is at least as large as the window.
        QVERIFY(picture.width() >= f.window->width() && picture.height() >= f.window->height());
    }
};
MORVIK_GUI_TEST(DesktopCommandsTest);

// A separator item redraws the chart, whose title carries the date and time in the chosen form.
class SeparatorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void theChartTitleFollowsTheSeparators()
    {
        test::MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        struct Case {
            const char* item;
            char date;
            char time;
        };
        // Each case gives an item with its expected date and time separators; for example, tecka2
        // gives '/' in the date and '.' in the time.
        for (const Case& c : {Case{"lomitko1", '/', ':'}, Case{"tecka2", '/', '.'}, Case{"minus1", '-', '.'},
                              Case{"dvojtecka1", '-', ':'}, Case{"tecka1", '.', ':'}}) {
            f.Action(c.item)->trigger();
            QVERIFY(f.Action(c.item)->isChecked());
            const std::tm now = LocalTimeNow();
            // The first title line is the one that carries the date and time.
            const std::string& title = f.window->ChartContent().titleLines.at(0);
            QVERIFY2(title.find(DateText(now, c.date)) != std::string::npos, title.c_str());
            // " ( date , hh:mm:ss )": the time's two separators.
            const std::string time = title.substr(title.rfind(" , ") + 3, 8);
            QVERIFY2(time[2] == c.time && time[5] == c.time, title.c_str());
        }
    }
};
MORVIK_GUI_TEST(SeparatorCommandsTest);

#include "OutputCommandsTest.moc"
