// The control listing of a file being read: shown only while KontVypis is ticked, with every frequency the
// reader accepted and their sum, also for a file it then refuses; closed by the loss of the activation; its
// caption in both languages.
#include <QAction>
#include <QTableWidget>
#include <QtTest>

#include "GuiTest.h"
#include "MainWindowFixture.h"
#include "core/common/NumberText.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/TextCis.h"
#include "gui/editor/ControlListingWindow.h"
#include "gui/mainwindow/TableWindows.h"
#include "gui/mainwindow/ToolWindows.h"

using namespace morvik;

namespace {

// Members initialise in declaration order, so tools must stay declared before listing, whose
// reference is taken from the tables that tools holds.
struct ControlFixture : test::MainWindowFixture {
    ToolWindows tools{*window, context};
    ControlListingWindow& listing = *tools.Tables().ControlListing();

    // Reads one cell of the grid named StringGrid1. A cell without an item gives an empty string,
    // so a missing cell fails the comparison instead of being dereferenced.
    QString Text(int row, int column)
    {
        const QTableWidgetItem* item =
            listing.findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->item(row, column);
        return item ? item->text() : QString();
    }
    // Unlike Text, this dereferences the findChild result directly, so the grid must exist under
    // that object name.
    int Rows() { return listing.findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->rowCount(); }
};

}  // namespace

class ControlListingWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Any test may switch to English, so Czech is restored after each one to keep the next test's
    // expected texts in the default language.
    void cleanup() { SetLanguage(Language::Czech); }

    void onlyWhileTheOptionIsTicked()
    {
        ControlFixture f;
        // The option starts unticked, so this first open must leave the listing hidden.
        QVERIFY(!f.Action(names::KontVypis)->isChecked());
        f.Open(f.Fixture("uniform.dis"));
        QVERIFY(!f.listing.isVisible());

        // KontVypis is a checkable action, and one trigger flips it to ticked.
        f.Action(names::KontVypis)->trigger();
        f.Open(f.Fixture("uniform.dis"));
        QVERIFY(f.listing.isVisible());
        QCOMPARE(f.listing.objectName(), QString("TForm4"));
        // Headings, ten intervals, the sum.
        QCOMPARE(f.Rows(), 12);
        QCOMPARE(f.Text(0, 0), QString("  I N T"));
        QCOMPARE(f.Text(0, 1), QString::fromStdString(TextCis(122)));
        // Row 0 holds the headings, rows 1 to 10 the ten intervals and row 11 the sum. The
        // expected texts come from the same formatting calls, so these checks test where each
        // value is placed, not how it is formatted.
        QCOMPARE(f.Text(10, 0), QString::fromStdString(TCetnost(7, 10)));
        QCOMPARE(f.Text(10, 1), QString::fromStdString(TCetnost(12, 1)));
        QCOMPARE(f.Text(11, 0), QString::fromStdString(TextCis(49)));
        QCOMPARE(f.Text(11, 1), QString::fromStdString(TCetnost(12, 10)));
        // Showing the listing does not stop the load, so the model takes the file's name.
        QCOMPARE(f.window->Model().Name, std::string("uniform"));
    }

    void aRefusedFileShowsWhatWasRead()
    {
        ControlFixture f;
        f.Action(names::KontVypis)->trigger();
        f.Open(f.Fixture("wrong-total.dis"));
        // The reader refuses the sum 6 against Total 7; the listing shows the three frequencies and their sum.
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        // The listing stays visible even though the reader refused the file, because it shows what
        // was read before the refusal.
        QVERIFY(f.listing.isVisible());
        // Five rows: the heading row, three frequencies in rows 1 to 3, and the sum in row 4.
        QCOMPARE(f.Rows(), 5);
        QCOMPARE(f.Text(3, 1), QString::fromStdString(TCetnost(12, 3)));
        QCOMPARE(f.Text(4, 1), QString::fromStdString(TCetnost(12, 6)));
        // The refusal leaves the model without a histogram, even though the listing holds the
        // frequencies.
        QVERIFY(!f.window->Model().HasHistogram());
    }

    void aFileOutsideTheCategoryFoldersIsNotRead()
    {
        ControlFixture f;
        f.Action(names::KontVypis)->trigger();
        // This file is written directly under HistogramsRoot rather than into a category folder,
        // so it is never read and no listing appears.
        const std::string outside = f.Write(f.context.folders.HistogramsRoot + "/stray.dis", "[Bins]\n1\n");
        f.Open(outside);
        QVERIFY(!f.listing.isVisible());
    }

    void closesOnLosingTheActivationAndKeepsItsPlace()
    {
        ControlFixture f;
        f.Action(names::KontVypis)->trigger();
        f.Open(f.Fixture("uniform.dis"));
        // Unlike the value table, which is checked for WindowStaysOnTopHint, this window is
        // expected to lack that flag.
        QVERIFY(!f.listing.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QEvent deactivate(QEvent::WindowDeactivate);
        // The WindowDeactivate event is delivered straight to the listing, so no second window is
        // needed to take the activation.
        QApplication::sendEvent(&f.listing, &deactivate);
        // QTRY_VERIFY processes events and re-checks until its timeout, so a close that is queued
        // by the event handler still passes.
        QTRY_VERIFY(!f.listing.isVisible());
        // Closing stores the place in the settings under keys prefixed TabVstupu-Form4.
        QVERIFY(f.context.settings.HasKey("--  Position  --", "TabVstupu-Form4.left"));
    }

    void captionInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Czech") << int(Language::Czech);
        QTest::newRow("English") << int(Language::English);
    }
    void captionInBothLanguages()
    {
        QFETCH(int, language);
        ControlFixture f;
        // The language is switched through the main window's click handlers, so the listing's
        // texts change by the same path a user takes.
        if (static_cast<Language>(language) == Language::English) f.window->EnglishClick();
        else f.window->CzechClick();
        f.Action(names::KontVypis)->trigger();
        f.Open(f.Fixture("dice.dis"));
        QCOMPARE(f.listing.windowTitle(), QString::fromStdString(TextCis(39, static_cast<Language>(language))));
        QCOMPARE(f.Text(0, 1), QString::fromStdString(TextCis(122, static_cast<Language>(language))));
        // Only checks that the grid has some tooltip in each language, not its wording.
        QVERIFY(!f.listing.findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->toolTip().isEmpty());
    }
};

MORVIK_GUI_TEST(ControlListingWindowTest);
#include "ControlListingWindowTest.moc"
