// The kit's background work: a computation runs on another thread and its result comes back on the GUI thread;
// a new request replaces a running one, Cancel (offered after 200 ms, as a button and as Esc) drops it, and a
// window destroyed meanwhile stops and waits for it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "BackgroundWorkSupport.h"
#include "GuiTest.h"
#include "gui/kit/BackgroundWork.h"

using namespace morvik;

namespace {

// True only while an override cursor is set and its shape is the busy cursor; testing the pointer
// first keeps the shape call off the null cursor that QApplication returns when none is set.
bool BusyCursorShown()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

}  // namespace

class BackgroundWorkTest : public QObject {
    Q_OBJECT
private slots:
    void theResultComesBackOnTheGuiThread()
    {
        QWidget window;
        BackgroundWork work(&window);
        QThread* computedOn = nullptr;
        QThread* deliveredOn = nullptr;
        // The computation returns the thread it ran on, and the delivery records both that thread
        // and the thread it is called on, so one run shows where each half ran.
        work.Start([](WorkTicket&) { return QThread::currentThread(); },
                   [&](QThread* thread) {
                       computedOn = thread;
                       deliveredOn = QThread::currentThread();
                   });
        // Right after Start, with no event processed yet, the work already counts as running and
        // the busy cursor is already set.
        QVERIFY(work.Running());
        QVERIFY(BusyCursorShown());
        QVERIFY(test::WaitForWork());
        QVERIFY(computedOn && computedOn != qApp->thread());
        QCOMPARE(deliveredOn, qApp->thread());
        QVERIFY(!work.Running());
        // After delivery the override cursor is gone entirely, not merely given another shape.
        QVERIFY(!QApplication::overrideCursor());
    }

    void aNewRequestReplacesARunningOne()
    {
        QWidget window;
        BackgroundWork work(&window);
        QSignalSpy progress(&work, &BackgroundWork::progress);
        std::vector<std::string> delivered;
        auto firstStopped = std::make_shared<std::atomic<bool>>(false);
        // Made before both Start calls and released only after them, so the first computation has
        // been replaced before its body reads its stop request, as the check below relies on.
        test::WorkHold hold;
        work.Start(
            [firstStopped](WorkTicket& ticket) {
                *firstStopped = ticket.stop.stop_requested();
                ticket.progress(1);
                return std::string("first");
            },
            [&](std::string result) { delivered.push_back(result); });
        work.Start(
            [](WorkTicket& ticket) {
                ticket.progress(2);
                return std::string("second");
            },
            [&](std::string result) { delivered.push_back(result); });
        hold.Release();
        QVERIFY(test::WaitForWork());
        QTest::qWait(50);  // anything the first computation still posted arrives meanwhile
        QCOMPARE(delivered, std::vector<std::string>{"second"});
        QVERIFY(*firstStopped);  // it was asked to stop as soon as it was replaced
        // The first computation's progress(1) is dropped along with its result, so the spy holds
        // exactly one emission, carrying 2.
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 2);
        QVERIFY(!QApplication::overrideCursor());
    }

    // Runs the cancel test twice: once by clicking the CancelWork button, once by pressing Esc in
    // the focused field.
    void cancelIsOfferedAfterAMomentAndDropsTheResult_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("button") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelIsOfferedAfterAMomentAndDropsTheResult()
    {
        QFETCH(bool, escape);
        QWidget window;
        window.resize(400, 300);
        auto* field = new QLineEdit(&window);
        // The window is shown and active so that keys typed into the field arrive and the button's
        // visibility means something.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        BackgroundWork work(&window);
        QSignalSpy cancelled(&work, &BackgroundWork::cancelled);
        bool done = false;
        test::WorkHold hold;
        work.Start([](WorkTicket&) { return 1; }, [&](int) { done = true; });
        auto* button = window.findChild<QPushButton*>("CancelWork");
        QVERIFY(button);
        // The button exists hidden from the start; QTRY_VERIFY then polls, within its default
        // timeout, until it appears.
        QVERIFY(!button->isVisible());
        QTRY_VERIFY(button->isVisible());
        QVERIFY(BusyCursorShown());
        // The window is not blocked meanwhile: keys reach its fields.
        QTest::keyClicks(field, "12");
        QCOMPARE(field->text(), QString("12"));

        if (escape) QTest::keyClick(field, Qt::Key_Escape);
        else button->click();
        // Cancelling takes effect at once, while the computation is still held: one cancelled
        // signal, the work stopped, nothing awaited, the button hidden and the cursor restored.
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!work.Running());
        QCOMPARE(BackgroundWork::Awaited(), 0);
        QVERIFY(!button->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        // Let go only after cancelling; the 100 ms wait gives any result the computation posts
        // time to arrive, and done must stay false.
        hold.Release();
        QTest::qWait(100);
        QVERIFY(!done);
    }

    void aWindowDestroyedMeanwhileStopsItsWorkAndWaits()
    {
        QWidget window;
        // On the heap so the work object can be destroyed while its window still lives.
        auto* work = new BackgroundWork(&window);
        auto stopSeen = std::make_shared<std::atomic<bool>>(false);
        bool done = false;
        test::WorkHold hold;  // never released: only the stop ends the hold
        work->Start(
            [stopSeen](WorkTicket& ticket) {
                *stopSeen = ticket.stop.stop_requested();
                return 0;
            },
            [&](int) { done = true; });
        // Deleting the work asks the computation to stop and waits for it to return, so the stop
        // flag is already set on the next line with no event processed.
        delete work;
        QVERIFY(*stopSeen);
        QCOMPARE(BackgroundWork::Awaited(), 0);
        QVERIFY(!QApplication::overrideCursor());
        QTest::qWait(50);
        // The result the stopped computation returned is never delivered, even once events have
        // been processed.
        QVERIFY(!done);
    }
};

MORVIK_GUI_TEST(BackgroundWorkTest);
#include "BackgroundWorkTest.moc"
