// Chart files and the clipboard: each export writes a complete, readable picture of the chart.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTest.h"
#include "TestCharts.h"
#include "gui/chart/ChartView.h"

using namespace morvik;

namespace {

// Reads the whole file into memory; a file that cannot be opened gives an empty array, so the
// prefix checks below fail instead of reading anything stale.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three red bars with a title, an axis title and visible marks, so each export carries text as
// well as bars; bar 1, at 0.5, is the tallest.
ChartModel ExportedChart()
{
    ChartModel chart = test::BarChart({0.2, 0.5, 0.3}, RgbColour(255, 0, 0));
    // The SVG test later finds "beam.dis" from this title in the raw file bytes.
    chart.titleLines = {"Histogram :     beam.dis   * A  (A=1)"};
    chart.bottomAxisTitle = "Value  x";
    chart.main.marks.visible = true;
    return chart;
}

}  // namespace

class ChartExportTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before each test slot, so every test gets a fresh view at 480 by 320, the size
    // each export is compared against.
    void init()
    {
        view_ = std::make_unique<ChartView>();
        view_->setModel(ExportedChart());
        view_->resize(480, 320);
        // The folder is a member of the test object and is shared by all slots; isValid confirms
        // that it was created.
        QVERIFY(folder_.isValid());
    }

    void bitmapIsAReadableBmp()
    {
        const QString path = folder_.filePath("chart.bmp");
        // The save calls return nothing that converts to true when they succeed, so the negation
        // asserts that the write worked.
        QVERIFY(!view_->saveBitmap(path.toStdString()));
        // "BM" is the BMP file signature, checked on the bytes before any decoder looks at them.
        QVERIFY(FileBytes(path).startsWith("BM"));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(480, 320));
        // Converting both images to RGB32 removes any difference in pixel format, so the bitmap
        // must match the view's own render pixel for pixel.
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), view_->toImage().convertToFormat(QImage::Format_RGB32));
    }

    void jpegIsACompleteJpegOfTheChart()
    {
        const QString path = folder_.filePath("chart.jpg");
        QVERIFY(!view_->saveJpeg(path.toStdString()));
        const QByteArray bytes = FileBytes(path);
        // A JPEG opens with the FF D8 marker and closes with FF D9, so checking both shows that
        // the file was written to its end.
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        QVERIFY(bytes.endsWith("\xFF\xD9"));
        const QImage decoded = QImage::fromData(bytes, "JPG");
        QCOMPARE(decoded.size(), QSize(480, 320));
        // The tallest (red) bar comes through the lossy encoding.
        const ChartLayout& layout = view_->chartLayout();
        // The pixel is taken in the middle of bar 1 at 0.25, half way up its 0.5 bar, away from
        // the edges that the compression blurs.
        const auto [left, right] = layout.BarSpan(1);
        const QColor pixel = decoded.pixelColor((left + right) / 2, layout.ValueToY(0.25));
        QVERIFY2(pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60, qPrintable(pixel.name()));
    }

    void higherQualityMeansLargerJpeg()
    {
        const QImage image = view_->toImage();
        // This holds only while ChartJpegQuality, the quality the export uses, is below 95.
        QVERIFY(EncodeJpeg(image, 95).size() > EncodeJpeg(image, ChartJpegQuality).size());
        // EncodeJpeg also takes just an image, and a null image encodes to no bytes at all.
        QVERIFY(EncodeJpeg(QImage()).isEmpty());
    }

    void svgIsAValidDrawingOfTheChartSize()
    {
        const QString path = folder_.filePath("chart.svg");
        QVERIFY(!view_->saveSvg(path.toStdString()));
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        // The view box equals the widget size, so the drawing uses the same coordinates as the
        // screen.
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 480, 320));
        QVERIFY(FileBytes(path).contains("beam.dis"));
    }

    void failedExportSaysWhyAndLeavesNoFile()
    {
        // The parent folder does not exist, so the file cannot be created.
        const QString path = folder_.filePath("missing-folder/chart.jpg");
        const std::optional<ExportFailure> failure = view_->saveJpeg(path.toStdString());
        QVERIFY(failure);
        QVERIFY(!failure->reason.empty());
        // A failed export leaves no partial file behind.
        QVERIFY(!QFile::exists(path));
        // The bitmap and SVG exports return a failure for the same path.
        QVERIFY(view_->saveBitmap(path.toStdString()));
        QVERIFY(view_->saveSvg(path.toStdString()));
    }

    void clipboardGetsPictureAndSvg()
    {
        view_->copyToClipboard();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasImage());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(480, 320));
        // The SVG copy is read back from its raw bytes under the standard SVG MIME type.
        QVERIFY(QSvgRenderer(data->data("image/svg+xml")).isValid());
    }

private:
    QTemporaryDir folder_;
    // Held by pointer so that init can replace the view before each slot.
    std::unique_ptr<ChartView> view_;
};

MORVIK_GUI_TEST(ChartExportTest);
#include "ChartExportTest.moc"
