/*
 * Builds the chart windows' export button with its menu of four targets, keeps one target checked
 * after each click, and carries out an export. The items sit in GraphTarget order, so every cast
 * here treats an item's index as its target. ExportChart dispatches by target: the clipboard needs
 * no file, the bitmap and vector targets ask for a path and write straight to it, and the JPEG is
 * made from a temporary bitmap first.
 */
#include "gui/kit/GraphExportMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <optional>

#include "core/localization/CaptionSets.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartView.h"
#include "gui/dialogs/DialogSeam.h"
#include "gui/kit/Named.h"
#include "gui/kit/QtText.h"

namespace morvik {
namespace {

void ShowWriteFailure(const std::string& path, const ExportFailure& failure)
{
    // The reason follows the formatted write-error text after a blank line, using CR LF line ends.
    ShowMessage(Message::Error(FormatText(msg::WriteError, path) + "\r\n\r\n" + failure.reason));
}

// The file the user names for a picture target, or nothing when the user cancels or keeps an existing file.
std::optional<std::string> AskPictureFile(GraphTarget target, const std::string& graphsFolder)
{
    const PictureFileKind kind = PictureFileKindOf(target);
    FileDialogRequest request;
    request.folder = graphsFolder;
    request.filter = kind.filter;
    request.defaultSuffix = kind.suffix;
    // The JPEG has the picture dialog, the bitmap and the vector drawing the plain save dialog.
    const std::optional<std::string> path =
        target == GraphTarget::Jpeg ? Dialogs().SavePicture(request) : Dialogs().SaveFile(request);
    // The checks run in order: a cancelled dialog stops first, then a path that SaveTargetRefusal
    // rejects is reported, then an existing file needs a yes. Each stop returns nothing, so no
    // file is written.
    if (!path) return std::nullopt;
    if (const std::optional<Message> refusal = SaveTargetRefusal(*path)) {
        ShowMessage(*refusal);
        return std::nullopt;
    }
    if (QFileInfo::exists(QString::fromStdString(*path)) && !AskYesNo(FormatText(msg::OverwriteQuestion, *path))) {
        return std::nullopt;
    }
    return path;
}

void ExportJpeg(const ChartView& chart, const std::string& graphsFolder)
{
    // The temporary folder and the bitmap in it go when this function ends, on every path out of it.
    const QTemporaryDir temporary;
    // The path is taken before the validity check so that the failure message can still name the
    // bitmap.
    const std::string bitmap = temporary.filePath(QString::fromLatin1(TemporaryBitmapName)).toStdString();
    if (!temporary.isValid()) {
        ShowWriteFailure(bitmap, ExportFailure{temporary.errorString().toStdString()});
        return;
    }
    if (const std::optional<ExportFailure> failure = chart.saveBitmap(bitmap)) {
        ShowWriteFailure(bitmap, *failure);
        return;
    }
    // The user is asked for a file only after the bitmap was written and read back, so a failed
    // chart save never opens the dialog.
    const QImage picture(QString::fromStdString(bitmap), "bmp");
    const std::optional<std::string> path = AskPictureFile(GraphTarget::Jpeg, graphsFolder);
    if (!path) return;
    if (const std::optional<ExportFailure> failure = SaveChartJpeg(picture, *path)) ShowWriteFailure(*path, *failure);
}

}  // namespace

GraphTargetItems AddGraphTargetItems(QMenu* menu)
{
    GraphTargetItems items{};
    const char* targetNames[] = {"Schranka", "Bitmapa", "Metafile", "JPGFile"};
    const char* targetCaptions[] = {"&Schránky", "&Bitmapy", "&MetaFile", "&JPGFile"};
    // items.size() is 4, the same length as both name arrays, and index i stands for the
    // GraphTarget whose value is i.
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(targetCaptions[i]));
        action->setObjectName(QString::fromLatin1(targetNames[i]));
        action->setCheckable(true);
        items[i] = action;
    }
    // The clipboard, item 0, starts checked; the other items start unchecked.
    items[0]->setChecked(true);
    return items;
}

GraphExportMenu MakeGraphExportMenu()
{
    GraphExportMenu graph;
    graph.UlozGraf = Named(new QToolButton, "UlozGraf");
    graph.UlozGraf->setText(QStringLiteral("Graf"));
    graph.UlozGraf->setPopupMode(QToolButton::MenuButtonPopup);
    graph.PopupMenu2 = Named(new QMenu(graph.UlozGraf), "PopupMenu2");
    graph.targets = AddGraphTargetItems(graph.PopupMenu2);
    graph.UlozGraf->setMenu(graph.PopupMenu2);
    return graph;
}

void ConnectGraphTargets(const GraphTargetItems& items, std::function<void(GraphTarget)> chosen)
{
    for (size_t i = 0; i < items.size(); ++i) {
        const auto clicked = static_cast<GraphTarget>(i);
        // items is copied into the lambda, so the handler keeps the action pointers after the
        // caller's array is gone.
        QObject::connect(items[i], &QAction::triggered, items[i], [items, clicked, chosen](bool nowChecked) {
            // The action has toggled itself already: unchecked now means it was the current choice.
            const GraphTarget target = nowChecked ? clicked : ToggleGraphTarget(clicked, clicked);
            CheckGraphTarget(items, target);
            if (chosen) chosen(target);
        });
    }
}

GraphTarget CheckedGraphTarget(const GraphTargetItems& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        // The first checked item wins; with none checked, the clipboard is returned, matching the
        // initial choice.
        if (items[i]->isChecked()) return static_cast<GraphTarget>(i);
    }
    return GraphTarget::Clipboard;
}

void CheckGraphTarget(const GraphTargetItems& items, GraphTarget target)
{
    for (size_t i = 0; i < items.size(); ++i) items[i]->setChecked(static_cast<GraphTarget>(i) == target);
}

void ExportChart(const ChartView& chart, GraphTarget target, const std::string& graphsFolder)
{
    switch (target) {
    // Clipboard and JPEG return inside the switch; only Bitmap and Metafile fall through to the
    // shared save path.
    case GraphTarget::Clipboard: chart.copyToClipboard(); return;
    case GraphTarget::Jpeg: ExportJpeg(chart, graphsFolder); return;
    case GraphTarget::Bitmap:
    case GraphTarget::Metafile: break;
    }
    const std::optional<std::string> path = AskPictureFile(target, graphsFolder);
    if (!path) return;
    const std::optional<ExportFailure> failure =
        target == GraphTarget::Metafile ? chart.saveSvg(*path) : chart.saveBitmap(*path);
    if (failure) ShowWriteFailure(*path, *failure);
}

void ApplyClipboardCaption(QAction* schranka, Language language)
{
    // When the caption set has no Schranka entry, the action keeps its current text.
    if (const auto caption = FindCaption(MainWindowCaptionSet(language), "Schranka"))
        schranka->setText(ToQString(*caption));
}

}  // namespace morvik
