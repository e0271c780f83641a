// The hand-off to the desktop judged by what the desktop does: the freedesktop tools are replaced by small
// scripts on the search path that answer the type queries and play an opener that fails, ends well or runs on.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "GuiTest.h"
#include "gui/kit/DesktopOpener.h"

using namespace morvik;

namespace {

// A desktop of two scripts in a folder that is the whole search path for as long as it lives; each records its
// arguments in "calls".
class FakeDesktop {
public:
    // `fileType` and `handler` are the answers of "xdg-mime query filetype" and "xdg-mime query default";
    // `opener` is the body of "xdg-open".
    FakeDesktop(const QString& fileType, const QString& handler, const QString& opener) : path_(qgetenv("PATH"))
    {
        Script(QStringLiteral("xdg-mime"),
               QStringLiteral("echo \"xdg-mime $*\" >> '%1'\n"
                              "case \"$2\" in filetype) echo '%2';; default) echo '%3';; esac\n")
                   .arg(Calls(), fileType, handler));
        Script(QStringLiteral("xdg-open"), QStringLiteral("echo \"xdg-open $*\" >> '%1'\n%2\n").arg(Calls(), opener));
        qputenv("PATH", folder_.path().toUtf8());
    }
    ~FakeDesktop() { qputenv("PATH", path_); }

    QStringList Recorded() const
    {
        QFile file(Calls());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString Calls() const { return folder_.filePath(QStringLiteral("calls")); }
    void Script(const QString& name, const QString& body)
    {
        QFile file(folder_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir folder_;
    QByteArray path_;
};

}  // namespace

class DesktopOpenerTest : public QObject {
    Q_OBJECT
private slots:
    void aFileOpensOnlyWhenAnApplicationTakesIt_data()
    {
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("openerStarted");
        // clang-format off
        QTest::newRow("no application for the type") << "text/html" << "" << "exit 0" << false << false;
        QTest::newRow("the type is unknown") << "" << "firefox.desktop" << "exit 0" << false << false;
        QTest::newRow("the opener fails at once") << "text/html" << "firefox.desktop" << "exit 4" << false << true;
        QTest::newRow("the opener is killed") << "text/html" << "firefox.desktop" << "kill -9 $$" << false << true;
        QTest::newRow("the opener hands over and ends") << "text/html" << "firefox.desktop" << "exit 0" << true << true;
        QTest::newRow("the opener runs on") << "text/html" << "firefox.desktop" << "exec /bin/sleep 3" << true << true;
        // clang-format on
    }
    void aFileOpensOnlyWhenAnApplicationTakesIt()
    {
        QFETCH(QString, fileType);
        QFETCH(QString, handler);
        QFETCH(QString, opener);
        QFETCH(bool, opens);
        QFETCH(bool, openerStarted);
        QTemporaryDir pages;
        const QString page = pages.filePath(QStringLiteral("Morvik.htm"));
        QFile(page).open(QIODevice::WriteOnly);
        const FakeDesktop desktop(fileType, handler, opener);
        QCOMPARE(OpenWithDesktop(page.toStdString()), opens);
        const QStringList calls = desktop.Recorded();
        QCOMPARE(calls.value(0), QStringLiteral("xdg-mime query filetype ") + page);
        QCOMPARE(calls.contains(QStringLiteral("xdg-open ") + page), openerStarted);
        if (!fileType.isEmpty()) QCOMPARE(calls.value(1), QStringLiteral("xdg-mime query default ") + fileType);
    }

    // An address is matched by its scheme; without a mail program nothing starts.
    void anAddressIsMatchedByItsScheme()
    {
        const QUrl mail(QStringLiteral("mailto:info@example.org"));
        {
            const FakeDesktop desktop(QString(), QStringLiteral("thunderbird.desktop"), QStringLiteral("exit 0"));
            QVERIFY(OpenWithDesktop(mail));
            QCOMPARE(desktop.Recorded(), (QStringList{"xdg-mime query default x-scheme-handler/mailto",
                                                      "xdg-open mailto:info@example.org"}));
        }
        const FakeDesktop desktop(QString(), QString(), QStringLiteral("exit 0"));
        QVERIFY(!OpenWithDesktop(mail));
        QCOMPARE(desktop.Recorded(), (QStringList{"xdg-mime query default x-scheme-handler/mailto"}));
    }

    void aProgramThatIsMissingOrFailsAtOnceGivesItsReason()
    {
        const FakeDesktop desktop(QString(), QString(), QStringLiteral("exit 3"));
        QString reason;
        QVERIFY(!StartWatched(QStringLiteral("no-such-viewer"), {}, reason));
        QCOMPARE(reason, QStringLiteral("not installed"));
        QVERIFY(!StartWatched(QStringLiteral("xdg-open"), {QStringLiteral("x")}, reason));
        QCOMPARE(reason, QStringLiteral("ended with code 3"));
    }
};
MORVIK_GUI_TEST(DesktopOpenerTest);

#include "DesktopOpenerTest.moc"
