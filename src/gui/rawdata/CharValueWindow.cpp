/*
 * Runs the characteristic-value tool window as a thin view over CharValueWindowModel. The radio
 * pair, the known-Vx check box and the three numeric entries each pass their change to the model
 * and then call Refresh, which pulls the result rows, the Vx enablement and the status line back
 * out of the model. Follow is how the raw-data window hands over new data, and ApplyLanguage also
 * ends in Refresh. The copy button puts the model's own copy text on the clipboard, not the grid's
 * selection. Refresh does nothing until the result grid has been built.
 */
#include "gui/rawdata/CharValueWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/localization/CaptionSets.h"
#include "gui/kit/Grids.h"
#include "gui/kit/Named.h"
#include "gui/kit/NumericKeyFilter.h"
#include "gui/kit/QtText.h"

namespace morvik {

CharValueWindow::CharValueWindow(WindowContext& context, QWidget* parent) : ToolWindow(Form::CharValue, context, parent)
{
    BuildControls();
    // Both languages' caption sets are passed, so the fitted caption column does not depend on
    // which language is current.
    FitCaptionColumns(this, CharValueCaptionSet(Language::Czech), CharValueCaptionSet(Language::English));
    ApplyLanguage(CurrentLanguage());
    ReadSettings();

    // The two radio buttons share a parent and are auto-exclusive, so this one handler also covers
    // choosing RBNormal, which arrives here as false.
    connect(RBLogNormal, &QRadioButton::toggled, this, [this](bool logNormal) {
        model_.SetLogNormal(logNormal);
        Refresh();
    });
    connect(ChBVxKnown, &QCheckBox::toggled, this, [this](bool known) {
        model_.SetVxKnown(known);
        Refresh();
    });
    // Each entry is bound to its model field by this table, so all three share one setup and one
    // edit handler.
    const std::pair<QLineEdit*, CharValueField> fields[] = {
        {EdVx, CharValueField::Vx}, {EdEta, CharValueField::Eta}, {EdGammaM, CharValueField::GammaM}};
    for (const auto& [edit, field] : fields) {
        // textEdited is emitted only for user edits and not for setText, so seeding the text from
        // the model here does not echo back into it.
        edit->setText(ToQString(model_.Text(field)));
        edit->installEventFilter(new NumericKeyFilter(KeySet::Real, edit));
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            model_.EditText(field, ToStdString(text));
            Refresh();
        });
    }
    connect(BCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ToQString(model_.CopyText())); });
    connect(BKonec, &QPushButton::clicked, this, &QWidget::close);
    // The connections are made by now, so the results are shown from the model's starting state.
    Refresh();
}

void CharValueWindow::BuildControls()
{
    LabClause = Named(new QLabel, "LabClause");
    GroupBox1 = Named(new QGroupBox, "GroupBox1");
    RBNormal = Named(new QRadioButton, "RBNormal");
    RBLogNormal = Named(new QRadioButton, "RBLogNormal");
    // Set while nothing is connected yet, so the model is not told and keeps its own default.
    RBNormal->setChecked(true);
    auto* model = new QHBoxLayout(GroupBox1);
    model->addWidget(RBNormal);
    model->addWidget(RBLogNormal);
    model->addStretch();

    ChBVxKnown = Named(new QCheckBox, "ChBVxKnown");
    EdVx = Named(new QLineEdit, "EdVx");
    LabEta = Named(new QLabel, "LabEta");
    EdEta = Named(new QLineEdit, "EdEta");
    LabGammaM = Named(new QLabel, "LabGammaM");
    EdGammaM = Named(new QLineEdit, "EdGammaM");
    auto* entries = new QGridLayout;
    entries->addWidget(ChBVxKnown, 0, 0);
    entries->addWidget(EdVx, 0, 1);
    entries->addWidget(LabEta, 1, 0);
    entries->addWidget(EdEta, 1, 1);
    entries->addWidget(LabGammaM, 2, 0);
    entries->addWidget(EdGammaM, 2, 1);
    for (QLineEdit* edit : {EdVx, EdEta, EdGammaM}) edit->setMaximumWidth(120);
    // The empty third column takes the spare width, which keeps the labels and entries packed to
    // the left.
    entries->setColumnStretch(2, 1);

    SGResults = MakeGrid(this, "SGResults", CharValueRows, 2);
    // The grid is sized to its rows so it does not scroll.
    FitGridHeight(SGResults);
    // The figures can be selected and copied one by one as well as all at once with the copy button.
    SGResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SGResults->setFocusPolicy(Qt::StrongFocus);
    LabStatus = Named(new QLabel, "LabStatus");
    LabStatus->setWordWrap(true);
    LabStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabFitNote = Named(new QLabel, "LabFitNote");
    LabFitNote->setWordWrap(true);

    BCopy = Named(new QPushButton, "BCopy");
    BKonec = Named(new QPushButton(QStringLiteral("OK")), "BKonec");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BCopy);
    buttons->addWidget(BKonec);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabClause);
    layout->addWidget(GroupBox1);
    layout->addLayout(entries);
    layout->addWidget(SGResults);
    layout->addWidget(LabStatus);
    layout->addWidget(LabFitNote);
    layout->addStretch();
    layout->addLayout(buttons);
}

void CharValueWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    // The grid and the status line are written only by Refresh, so they are redrawn after the base
    // caption pass.
    Refresh();
}

void CharValueWindow::Follow(const RawDataWindowModel& raw)
{
    model_.Follow(raw);
    Refresh();
}

void CharValueWindow::Refresh()
{
    if (!SGResults) return;
    const std::vector<CharValueGridRow> rows = model_.Rows();
    // Bounded by both counts: if the model gives fewer rows than CharValueRows, for example 3
    // against 5, rows 3 and 4 keep whatever text they had.
    for (int r = 0; r < CharValueRows && r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 2; ++c)
            SGResults->item(r, c)->setText(ToQString(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
    // The Vx entry can be typed in only while Vx is marked as known.
    EdVx->setEnabled(model_.VxKnown());
    LabStatus->setText(ToQString(model_.StatusText()));
    // A refusal reads in red, the model line in the window's own colour.
    LabStatus->setStyleSheet(model_.Refusal() ? QStringLiteral("color: #b00000;") : QString());
}

}  // namespace morvik
