// The dialog seam: the scripted seam records and answers, the core's message boxes reach it, and the Qt seam
// shows the right dialogs and returns what the user picked.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "GuiTest.h"
#include "core/localization/TextCis.h"
#include "dialogs/ScriptedDialogSeam.h"
#include "gui/dialogs/QtDialogSeam.h"

using namespace morvik;

namespace {

// Acts on the next modal dialog as soon as it is shown; a dialog that never shows fails the test instead of
// blocking it.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act)
{
    // The timer and the attempt counter live on the heap because WhenShown returns before the
    // dialog appears. The lambda frees both once it has acted.
    auto* timer = new QTimer;
    auto* attempts = new int(0);
    // A tick every 10 ms, with failure after the 200th fruitless one, gives the dialog about two
    // seconds to appear.
    QObject::connect(timer, &QTimer::timeout, [timer, attempts, act] {
        // activeModalWidget is the topmost modal widget. qobject_cast yields null for any other
        // type, so a different modal keeps the polling going.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            act(*dialog);
        } else if (++*attempts > 200) {
            timer->stop();
            QFAIL("the dialog did not appear");
        } else {
            // Returning here skips the cleanup, so the timer keeps ticking for the next try.
            return;
        }
        // The timer is inside its own timeout signal, so it is deleted through the event loop
        // rather than directly. The plain int can go at once.
        timer->deleteLater();
        delete attempts;
    });
    timer->start(10);
}

// Description and pattern alternate, separated by "|", giving two entries. The requests below pick
// entry 1.
const char* const HistogramFilter = "Histograms (*.dis)|*.dis|All files (*.*)|*.*";

}  // namespace

class DialogSeamTest : public QObject {
    Q_OBJECT
private slots:
    // Each queued answer goes to the next dialog raised, in order. Every call is recorded with its
    // request, whether an answer fitted or not.
    void scriptedSeamAnswersInOrderAndRecords()
    {
        ScriptedDialogSeam dialogs;
        ScopedDialogSeam installed(dialogs);
        dialogs.AnswerPath("/data/beam.dis");
        dialogs.AnswerNo();
        dialogs.AnswerColour(RgbColour(1, 2, 3));
        dialogs.AnswerCancel();

        // Going by the recorded fields checked below, the second member is the start folder and
        // the third the filter.
        FileDialogRequest request{"Open", "/data", HistogramFilter, 1, "dis", ""};
        QCOMPARE(Dialogs().OpenFile(request), std::optional<std::string>("/data/beam.dis"));
        // AskYesNo reaches the message seam as a Confirmation with Yes and No buttons. Its title
        // is the text numbered by TitleNumber for that kind.
        QVERIFY(!AskYesNo("Overwrite?"));
        QCOMPARE(Dialogs().ChooseColour(RgbColour(9, 9, 9)), std::optional<Colour>(RgbColour(1, 2, 3)));
        // A Cancel answer makes a file dialog return nullopt.
        QCOMPARE(Dialogs().SavePicture(request), std::nullopt);
        // Zero pending means each of the four answers was used by exactly one dialog.
        QCOMPARE(dialogs.PendingAnswers(), size_t{0});

        const std::vector<RecordedDialog>& seen = dialogs.Recorded();
        QCOMPARE(seen.size(), size_t{4});
        QCOMPARE(seen[0].type, DialogType::OpenFile);
        QCOMPARE(seen[0].file.filter, std::string(HistogramFilter));
        QCOMPARE(seen[0].file.folder, std::string("/data"));
        QCOMPARE(seen[1].type, DialogType::Message);
        QCOMPARE(seen[1].title, TextCis(TitleNumber(DialogKind::Confirmation)));
        QCOMPARE(seen[1].text, std::string("Overwrite?"));
        QCOMPARE(seen[1].kind, DialogKind::Confirmation);
        QCOMPARE(seen[1].buttons, DialogButtons::YesNo);
        QCOMPARE(seen[2].initialColour, RgbColour(9, 9, 9));
        QCOMPARE(seen[3].type, DialogType::SavePicture);
        QVERIFY(dialogs.Mismatches().empty());
    }

    void withoutAnswersDialogsTakeTheirDefault()
    {
        // With nothing queued, a message box returns its given default, No here and OK for
        // ShowMessage. File and colour dialogs return nullopt, and all four calls are still
        // recorded.
        ScriptedDialogSeam dialogs;
        ScopedDialogSeam installed(dialogs);
        QCOMPARE(DefMessageDlg("Sure?", DialogKind::Confirmation, DialogButtons::YesNo, DialogResultNo),
                 DialogResultNo);
        QCOMPARE(ShowMessage(Message::Error("min > max !")), DialogResultOk);
        QCOMPARE(Dialogs().SaveFile({}), std::nullopt);
        QCOMPARE(Dialogs().ChooseColour(0), std::nullopt);
        QCOMPARE(dialogs.Recorded().size(), size_t{4});
        // Record 1 is the ShowMessage call, and Message::Error gives it the Error kind.
        QCOMPARE(dialogs.Recorded()[1].kind, DialogKind::Error);
    }

    void answerThatDoesNotFitIsReported()
    {
        // The queued path does not fit the question, and Yes does not fit an OK box, so two
        // mismatches are reported. The calls still return Yes, which is also the question's
        // default, and OK.
        ScriptedDialogSeam dialogs;
        ScopedDialogSeam installed(dialogs);
        dialogs.AnswerPath("/tmp/x.dis");
        dialogs.AnswerYes();
        QCOMPARE(DefMessageDlg("Read on?", DialogKind::Confirmation, DialogButtons::YesNo, DialogResultYes),
                 DialogResultYes);
        QCOMPARE(ShowMessage(Message::Information("Done")), DialogResultOk);  // Yes does not fit an OK box
        QCOMPARE(dialogs.Mismatches().size(), size_t{2});
    }

    void scopeRestoresThePreviousSeam()
    {
        // Each scope installs one seam for both Dialogs() and the message-box hook. Leaving the
        // inner scope puts the outer seam back for both.
        ScriptedDialogSeam outer;
        ScopedDialogSeam installedOuter(outer);
        {
            ScriptedDialogSeam inner;
            ScopedDialogSeam installedInner(inner);
            QCOMPARE(&Dialogs(), static_cast<DialogSeam*>(&inner));
            QCOMPARE(InstalledMessageDialogSeam(), static_cast<MessageDialogSeam*>(&inner));
        }
        QCOMPARE(&Dialogs(), static_cast<DialogSeam*>(&outer));
        QCOMPARE(InstalledMessageDialogSeam(), static_cast<MessageDialogSeam*>(&outer));
    }

    void filtersBecomeQtNameFilters_data()
    {
        // Each row gives a filter written as "description|pattern" pairs and the Qt name filters
        // it must turn into.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        // clang-format off
        QTest::newRow("described patterns") << HistogramFilter
                                            << QStringList{"Histograms (*.dis)", "All files (*)"};
        // Patterns separated by semicolons end up separated by spaces inside one pair of brackets.
        QTest::newRow("several patterns") << "Raw data|*.txt;*.dat" << QStringList{"Raw data (*.txt *.dat)"};
        // The brackets in the description give way to the patterns that actually follow it.
        QTest::newRow("description names other patterns") << "Pictures (*.bmp)|*.svg"
                                                          << QStringList{"Pictures (*.svg)"};
        // An empty filter yields no name filters at all.
        QTest::newRow("no filter") << "" << QStringList{};
        // clang-format on
    }
    void filtersBecomeQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        QCOMPARE(QtNameFilters(filter.toStdString()), names);
    }

    void qtMessageBoxShowsTitleTextAndButtons()
    {
        // The Qt seam's message box blocks in its own event loop, and the WhenShown timer acts
        // inside that loop.
        QtDialogSeam seam;
        QString title;
        QString text;
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            // Confirmation maps to the Question icon, and DialogResultNo as the default makes No
            // the default button.
            QCOMPARE(box.icon(), QMessageBox::Question);
            QCOMPARE(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
            box.button(QMessageBox::No)->click();
        });
        const int answer = seam.ShowMessage("Confirmation", "File\r\n\r\n\tbeam.bmp exists.", DialogKind::Confirmation,
                                            DialogButtons::YesNo, DialogResultNo);
        QCOMPARE(answer, DialogResultNo);
        QCOMPARE(title, QString("Confirmation"));
        // Each "\r\n" reaches the box as "\n", and the tab is kept.
        QCOMPARE(text, QString("File\n\n\tbeam.bmp exists."));

        // Clicking Yes returns Yes even though the default is No.
        WhenShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        QCOMPARE(
            seam.ShowMessage("Confirmation", "Go?", DialogKind::Confirmation, DialogButtons::YesNo, DialogResultNo),
            DialogResultYes);
    }

    // A spaced-out question keeps each of its lines on one line: "O v e r w r i t e ?" is not broken.
    void aSpacedOutMessageKeepsItsLinesWhole()
    {
        QtDialogSeam seam;
        // The FormatText(21, ...) message with a long path, plus a trailing line break, carries
        // the spaced-out question checked below.
        const std::string text =
            FormatText(21, "/home/user/Documents/Verosal/Histograms/Calculated/Kombinace.kom", Language::English) +
            "\r\n";
        bool whole = false;
        QString shown;
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            shown = label->text();
            const QFontMetrics metrics(label->font());
            // The label draws its text inside its margins and after its indent.
            const QRect room = label->contentsRect().adjusted(std::max(label->indent(), 0), 0, 0, 0);
            // The height is taken with word wrap inside the label's room and again in a 1<<20 by
            // 1<<10 box wide enough that no line wraps. A wrapped height no greater than the
            // unwrapped one means no line was broken.
            const int wrapped =
                metrics.boundingRect(room, Qt::TextExpandTabs | Qt::TextWordWrap | Qt::AlignLeft, shown).height();
            const int unwrapped =
                metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 10), Qt::TextExpandTabs | Qt::AlignLeft, shown).height();
            whole = wrapped <= unwrapped;
            box.button(QMessageBox::No)->click();
        });
        seam.ShowMessage("Confirmation", text, DialogKind::Confirmation, DialogButtons::YesNo, DialogResultNo);
        QVERIFY(shown.contains(QStringLiteral("O v e r w r i t e ?")));
        QVERIFY(whole);
    }

    // The splash deletes itself after a few seconds; a message box it carried would go with it while open.
    void aMessageShownWhileTheSplashIsActiveIsNotTheSplashs()
    {
        // The splash is made the active window before the message is shown. The box must not take
        // it as its parent.
        QtDialogSeam seam;
        QWidget splash(nullptr, Qt::SplashScreen);
        splash.show();
        QApplication::setActiveWindow(&splash);
        QVERIFY(QTest::qWaitForWindowActive(&splash));
        bool overSplash = true;
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            overSplash = box.parentWidget() == &splash;
            box.button(QMessageBox::Ok)->click();
        });
        QCOMPARE(seam.ShowMessage("Error", "Data file does not exist !", DialogKind::Error, DialogButtons::Ok,
                                  DialogResultOk),
                 DialogResultOk);
        QVERIFY(!overSplash);
    }

    // The Qt save dialog must take its start folder, name filters and default suffix from the
    // request.
    void qtSaveDialogStartsWhereAskedAndReturnsThePath()
    {
        QTemporaryDir folder;
        QtDialogSeam seam;
        QStringList filters;
        QString suffix;
        QString directory;
        bool confirmsOverwrite = true;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            suffix = dialog.defaultSuffix();
            directory = dialog.directory().absolutePath();
            // QFileDialog::DontConfirmOverwrite must be set, because overwriting is asked about
            // elsewhere.
            confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            // selectFile leaves the name field alone while it has the focus, which it takes as soon as the
            // dialog is activated; whether that came first must not decide the test.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clearFocus();
            dialog.selectFile(folder.filePath("beam.dis"));
            static_cast<QDialog&>(dialog).accept();  // public as a QDialog slot
        });
        const auto path = seam.SaveFile({"Save", folder.path().toStdString(), HistogramFilter, 1, "dis", "a.dis"});
        QCOMPARE(path, std::optional<std::string>(folder.filePath("beam.dis").toStdString()));
        QCOMPARE(filters, (QStringList{"Histograms (*.dis)", "All files (*)"}));
        QCOMPARE(suffix, QString("dis"));
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
        QVERIFY2(!confirmsOverwrite, "the program asks about overwriting itself");

        // A rejected dialog makes OpenFile return nullopt.
        WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        QCOMPARE(seam.OpenFile({"Open", folder.path().toStdString(), HistogramFilter, 1, "", ""}), std::nullopt);
    }
};

MORVIK_GUI_TEST(DialogSeamTest);
#include "DialogSeamTest.moc"
