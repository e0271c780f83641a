// A save chosen over a file the program will not overwrite (read-only, a folder, a FIFO) is refused at once with
// what the target is: the window asks nothing more and the target stays as it was.
#include <QtTest>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "GuiTest.h"
#include "MainWindowFixture.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/TextCis.h"

using namespace morvik;

class SaveTargetTest : public QObject {
    Q_OBJECT
private slots:
    void aTargetThatCannotBeOverwrittenIsRefusedWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        // clang-format off
        QTest::newRow("histogram, read-only") << QString(names::Ulozit3) << QString("readonly");
        QTest::newRow("histogram, FIFO") << QString(names::Ulozit3) << QString("fifo");
        QTest::newRow("results, read-only") << QString(names::Ulozit2) << QString("readonly");
        QTest::newRow("results, folder") << QString(names::Ulozit2) << QString("folder");
        // clang-format on
    }
    void aTargetThatCannotBeOverwrittenIsRefusedWithoutAQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        SetLanguage(Language::English);
        test::MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        const std::string path = f.context.folders.ResultsFolder + "/target.dis";
        std::string expected;
        if (target == "readonly") {
            f.Write(path, "old\n");
            chmod(path.c_str(), 0444);
            expected = "The file " + path + " is read-only: it was not overwritten.";
        } else if (target == "fifo") {
            QCOMPARE(mkfifo(path.c_str(), 0644), 0);
            expected = path + " is not a regular file but a named pipe (FIFO): nothing was written to it.";
        } else {
            std::filesystem::create_directory(path);
            expected = path + " is not a regular file but a folder: nothing was written to it.";
        }
        f.dialogs.Clear();
        f.dialogs.AnswerPath(path);
        f.dialogs.AnswerOk();
        f.Action(command.toLatin1().constData())->trigger();

        QVERIFY(f.dialogs.Mismatches().empty());
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t{2});  // the save dialog and the refusal, no question
        QCOMPARE(f.dialogs.Last().text, expected);
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        if (target == "readonly") {
            std::ifstream in(path);
            std::string kept;
            std::getline(in, kept);
            QCOMPARE(kept, std::string("old"));
        }
        if (target == "fifo") QVERIFY(std::filesystem::is_fifo(path));
        if (target == "folder") QVERIFY(std::filesystem::is_empty(path));
    }
};
MORVIK_GUI_TEST(SaveTargetTest);

#include "SaveTargetTest.moc"
