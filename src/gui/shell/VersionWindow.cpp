/*
 * Builds the version window as one centred column, top to bottom: name, version line, authors and
 * further labels, the contacts, then footer labels. The constructor gives most labels only object
 * names; the version line is written by ApplyLanguage as text 62 followed by the version string.
 * Each contact opens a new mail through the desktop and shows message 61 if that fails. The window
 * closes when it stops being active.
 */
#include "gui/shell/VersionWindow.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/localization/AuxiliaryCaptionSets.h"
#include "core/statlib/MessageDialog.h"
#include "gui/kit/DesktopOpener.h"
#include "gui/kit/QtText.h"

namespace morvik {
namespace {

// Indices passed to TextCis: the message shown when the mail program cannot start, and the word
// before the version.
constexpr int MailProgramError = 61;
constexpr int VersionWord = 62;

// Adds a centred, word-wrapped label to the layout. The order of calls is therefore the
// top-to-bottom order in the window.
QLabel* CentredLabel(QWidget* parent, QVBoxLayout* layout, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

}  // namespace

VersionWindow::VersionWindow(WindowContext& context, std::string version, QWidget* parent)
    : ToolWindow(Form::Version, context, parent), version_(std::move(version))
{
    // The labels are centred in the band 5 to 365 pixels of the window's default width.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 12, 5, 12);
    layout->setSpacing(6);

    QLabel* name = CentredLabel(this, layout, "Label1");
    QFont large = name->font();
    // 2.2 times the default size, in bold; for example, 9 points become 19.8.
    large.setPointSizeF(large.pointSizeF() * 2.2);
    large.setBold(true);
    name->setFont(large);
    CentredLabel(this, layout, "Label6");
    versionLabel_ = CentredLabel(this, layout, "Label8");
    // Three stretches of factor 1 share the spare height equally among the gaps between the
    // blocks.
    layout->addStretch(1);
    QLabel* authors = CentredLabel(this, layout, "Label9");
    QFont bold = authors->font();
    bold.setBold(true);
    authors->setFont(bold);
    CentredLabel(this, layout, "Label13");
    CentredLabel(this, layout, "Label14");
    layout->addStretch(1);

    for (const ContactAddress& contact : VersionWindowContacts()) {
        const QString address = ToQString(contact.address);
        const QString name = ToQString(contact.objectName);
        // A contact whose object name starts with "BitBtn" becomes a button; any other becomes a
        // mail link label. Both capture the address by value for WriteTo.
        if (name.startsWith(QLatin1String("BitBtn"))) {
            auto* button = new QPushButton(address, this);
            button->setObjectName(name);
            connect(button, &QPushButton::clicked, this, [this, address] { WriteTo(address); });
            layout->addWidget(button);
        } else {
            auto* label = new QLabel(this);
            label->setObjectName(name);
            label->setAlignment(Qt::AlignCenter);
            // The argument fills both %1 places, so the address is both the link target and its
            // text.
            label->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address));
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
            connect(label, &QLabel::linkActivated, this, [this, address] { WriteTo(address); });
            layout->addWidget(label);
        }
    }
    layout->addStretch(1);
    CentredLabel(this, layout, "Label15");
    CentredLabel(this, layout, "Label16");
    CentredLabel(this, layout, "Label17");

    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

void VersionWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    // For example, the word for "version" followed by " :  " and version_.
    versionLabel_->setText(ToQString(TextCis(VersionWord, language) + " :  " + version_));
}

void VersionWindow::Open()
{
    ApplyLanguage(CurrentLanguage());
    show();
    raise();
    activateWindow();
}

void VersionWindow::WriteTo(const QString& address)
{
    // Reports the failure only when the desktop cannot open the mailto URL.
    if (!OpenWithDesktop(QUrl(QStringLiteral("mailto:") + address))) {
        ShowMessage(Message::Error(TextCis(MailProgramError)));
    }
}

void VersionWindow::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    // The window is a notice: it goes as soon as the user turns to another window.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

}  // namespace morvik
