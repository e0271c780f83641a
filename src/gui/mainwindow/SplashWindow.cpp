/*
 * Builds a frameless, always-on-top splash window that takes neither focus nor mouse input. It
 * stacks the localized splash captions and a version line in a vertical layout, then closes and
 * deletes itself after the given number of milliseconds.
 */
#include "gui/mainwindow/SplashWindow.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/localization/AuxiliaryCaptionSets.h"
#include "core/localization/MessageNumbers.h"

namespace morvik {

SplashWindow::SplashWindow(const std::string& version, Language language, int milliseconds)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm17"));
    // The window has no parent, so deletion on close is what frees it once the timer below closes
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("background: #fffff0; border: 1px solid #404080;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);
    auto addLine = [&](const QString& name, const QString& text, int pointSize, bool bold) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("border: none; color: #202060;"));
        QFont font = label->font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        label->setFont(font);
        layout->addWidget(label);
    };
    // The name large, the program's line, then the authors, their institution and the note.
    int line = 0;
    for (const CaptionText& entry : SplashCaptionSet(language)) {
        const QString name =
            QString::fromUtf8(entry.objectName.data(), static_cast<qsizetype>(entry.objectName.size()));
        const QString text = QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
        // Captions are styled by position: the first is 26-point bold, the second 11-point, the
        // third bold 10-point after 10 pixels of space, and every later one plain 10-point.
        if (line == 2) layout->addSpacing(10);
        addLine(name, text, line == 0 ? 26 : (line == 1 ? 11 : 10), line == 0 || line == 2);
        ++line;
    }
    addLine(QStringLiteral("Label6"), QString::fromStdString(TextCis(msg::VersionCaption, language) + " :  " + version),
            10, false);
    // The timer is tied to this window, so a window already closed and deleted gets no late call.
    QTimer::singleShot(milliseconds, this, &QWidget::close);
}

}  // namespace morvik
