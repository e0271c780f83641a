/*
 * Binds the new-histogram editor's widgets to a HistogramEditorModel. Each edit of the name, Min,
 * Max, kind or frequency memo goes to the model, and Refresh pulls back the count, the total,
 * whether Max is shown, and the model's form of the name. Start and StartCorrection reset the
 * model, then ShowStarted loads the fields with their signals blocked. SaveClick runs the model's
 * checks, the save dialog, the overwrite question and the model's Save; only a successful save
 * stores a hand-over and closes, and TakeResult hands it out once.
 */
#include "gui/editor/HistogramEditor.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "core/localization/FileMessages.h"
#include "core/shell/Folders.h"
#include "core/statlib/MessageDialog.h"
#include "gui/dialogs/DialogSeam.h"
#include "gui/kit/Named.h"
#include "gui/kit/NumericKeyFilter.h"
#include "gui/kit/QtText.h"

namespace morvik {
namespace {

// Display-only fields: the count, the total and the clicked line.
QLineEdit* ReadOnlyEdit(const char* name)
{
    auto* edit = Named(new QLineEdit, name);
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

HistogramEditor::HistogramEditor(WindowContext& context, QWidget* parent) : ToolWindow(Form::Editor, context, parent)
{
    BuildControls();
    ConnectControls();
    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

void HistogramEditor::BuildControls()
{
    Edit4 = Named(new QLineEdit, "Edit4");
    Edit1 = Named(new QLineEdit, "Edit1");
    Edit2 = Named(new QLineEdit, "Edit2");
    ComboBox1 = Named(new QComboBox, "ComboBox1");
    // The item index is the kind: 0 Discrete, 1 Pure Discrete, as ConnectControls maps it.
    ComboBox1->addItems({QStringLiteral("Discrete"), QStringLiteral("Pure Discrete")});
    Memo1 = Named(new QPlainTextEdit, "Memo1");
    Edit3 = ReadOnlyEdit("Edit3");
    Edit5 = ReadOnlyEdit("Edit5");
    Edit6 = ReadOnlyEdit("Edit6");
    BitBtn1 = Named(new QPushButton(QStringLiteral("Cancel")), "BitBtn1");
    BitBtn2 = Named(new QPushButton(QStringLiteral("Save")), "BitBtn2");

    auto* fields = new QFormLayout;
    fields->addRow(Named(new QLabel(QStringLiteral("Název histogramu")), "Label1"), Edit4);
    Label2 = Named(new QLabel(QStringLiteral("Min")), "Label2");
    Label3 = Named(new QLabel(QStringLiteral("Max")), "Label3");
    fields->addRow(Label2, Edit1);
    fields->addRow(Label3, Edit2);
    fields->addRow(Named(new QLabel(QStringLiteral("Typ")), "Label6"), ComboBox1);
    fields->addRow(Named(new QLabel(QStringLiteral("Počet intervalů")), "Label7"), Edit3);
    fields->addRow(Named(new QLabel(QStringLiteral("Součet četností")), "Label4"), Edit5);
    fields->addRow(QStringLiteral("#"), Edit6);

    auto* memo = new QVBoxLayout;
    memo->addWidget(Named(new QLabel(QStringLiteral("Četnosti histogramu")), "Label5"));
    memo->addWidget(Memo1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);

    auto* body = new QHBoxLayout;
    body->addLayout(fields);
    body->addLayout(memo, 1);
    auto* window = new QVBoxLayout(this);
    window->addLayout(body, 1);
    window->addLayout(buttons);
}

void HistogramEditor::ConnectControls()
{
    // Min and Max accept only the keys of KeySet::Real; each filter is parented to its edit, so it
    // is deleted with it.
    for (QLineEdit* range : {Edit1, Edit2}) range->installEventFilter(new NumericKeyFilter(KeySet::Real, range));
    // The editor's own eventFilter watches the name field for loss of focus.
    Edit4->installEventFilter(this);
    // textEdited fires only for the user's typing, so Refresh setting the name does not feed back
    // into the model; Min and Max use textChanged, which setText also fires.
    connect(Edit4, &QLineEdit::textEdited, this, [this](const QString& text) { model_.SetName(text.toStdString()); });
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) { model_.SetMin(text.toStdString()); });
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& text) { model_.SetMax(text.toStdString()); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int item) {
        model_.SetKind(item == 1 ? HistogramKind::PureDiscrete : HistogramKind::Discrete);
        Refresh();
    });
    // The whole memo is split into lines again on every change; a refusal is shown after Refresh,
    // so the count and total already show the model's state.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const std::optional<Message> refusal =
            model_.SetFrequencies(HistogramEditorModel::MemoLines(Memo1->toPlainText().toStdString()));
        Refresh();
        if (refusal) ShowMessage(*refusal);
    });
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // blockNumber is the zero-based line of the cursor.
        model_.ClickLine(Memo1->textCursor().blockNumber());
        Edit6->setText(ToQString(model_.ClickedLineText()));
    });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &HistogramEditor::SaveClick);
}

void HistogramEditor::Start()
{
    model_.Start();
    ShowStarted();
}

void HistogramEditor::StartCorrection(const Histogram& histogram, HistogramKind kind, const std::string& name)
{
    model_.StartCorrection(histogram, kind, name);
    ShowStarted();
}

void HistogramEditor::ShowStarted()
{
    // Clearing the last opening's hand-over means closing without a save hands nothing back.
    handOver_.reset();
    savedFile_.clear();
    {
        // The fields show the model as it starts; their change signals would only tell it again.
        const QSignalBlocker quietMemo(Memo1);
        const QSignalBlocker quietKind(ComboBox1);
        const QSignalBlocker quietMin(Edit1);
        const QSignalBlocker quietMax(Edit2);
        QStringList lines;
        for (const std::string& line : model_.Lines()) lines << ToQString(line);
        // Joining with newlines gives the memo one line per model line, in the same order.
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
        ComboBox1->setCurrentIndex(model_.Kind() == HistogramKind::PureDiscrete ? 1 : 0);
        Edit1->setText(ToQString(model_.MinText()));
        Edit2->setText(ToQString(model_.MaxText()));
    }
    // The name is set outside the blockers because setText does not emit textEdited.
    Edit4->setText(ToQString(model_.Name()));
    Edit6->clear();
    ApplyLanguage(CurrentLanguage());
    Refresh();
    show();
    raise();
    activateWindow();
    Edit4->setFocus(Qt::OtherFocusReason);
}

void HistogramEditor::Refresh()
{
    Edit3->setText(ToQString(model_.CountText()));
    Edit5->setText(ToQString(model_.TotalText()));
    Edit2->setVisible(model_.MaxVisible());
    Label3->setVisible(model_.MaxVisible());
    // The name is written back only when it differs, so the field's text and cursor are not reset
    // while the user types the same text.
    if (Edit4->text() != ToQString(model_.Name())) Edit4->setText(ToQString(model_.Name()));
}

void HistogramEditor::SaveClick()
{
    // LeaveName first takes a name typed but not yet left, as a focus-out would, before the checks
    // run.
    model_.LeaveName();
    Refresh();
    if (const std::optional<Message> refusal = model_.CheckSave()) {
        ShowMessageTitled(*refusal, HistogramEditorModel::RefusalTitle);
        return;
    }
    FileDialogRequest request;
    request.folder = AppFolders().ResultsFolder;
    request.filter = "Distributions Files (*.dis)|*.dis|All files (*.*)|*.*";
    request.defaultSuffix = "dis";
    request.fileName = model_.ProposedFileName();
    const std::optional<std::string> path = Dialogs().SaveFile(request);
    if (!path) return;
    // A refused target ends the save before any question or write.
    if (const std::optional<Message> refusal = SaveTargetRefusal(*path)) {
        ShowMessage(*refusal);  // read-only or no regular file: nothing to ask
        return;
    }
    // The question comes only for an existing file; answering no leaves the editor open with
    // nothing written.
    if (QFileInfo::exists(ToQString(*path)) && !AskYesNo(HistogramEditorModel::OverwriteQuestion(*path).text)) return;
    EditorSave saved = model_.Save(*path);
    if (saved.message) {
        ShowMessage(*saved.message);  // nothing handed over: the editor stays open
        return;
    }
    // The hand-over is stored before close(), so whatever reacts to the closing can already take
    // the result.
    handOver_ = std::move(saved.handOver);
    savedFile_ = handOver_->path;
    close();
}

std::optional<PublishedResult> HistogramEditor::TakeResult()
{
    if (!handOver_) return std::nullopt;
    PublishedResult result{handOver_->histogram, handOver_->kind, handOver_->name, std::string()};
    // Resetting makes the hand-over one-shot: a second call gives nullopt.
    handOver_.reset();
    return result;
}

bool HistogramEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the name field lets the model settle the name and Refresh show it; the event still
    // goes on to the base filter.
    if (watched == Edit4 && event->type() == QEvent::FocusOut) {
        model_.LeaveName();
        Refresh();
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace morvik
