/*
 * Draws charts into an image or an SVG byte array through the window's own painting routine, then
 * turns the result into files or clipboard data. A caller renders first, with RenderChartImage or
 * RenderChartSvg, and passes the picture or the SVG bytes to a save function or to
 * CopyChartToClipboard. Each save function builds the whole file in memory: BMP through Qt, JPEG
 * through libjpeg directly, and SVG as given. It then hands the bytes to WriteWhole, which turns a
 * write failure into an ExportFailure whose reason starts with the path.
 */
#include "gui/chart/ChartExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "core/common/AtomicFile.h"
#include "core/localization/FileMessages.h"
#include "gui/chart/ChartPainter.h"

namespace morvik {
namespace {

// The libjpeg error record must be the first member, because libjpeg keeps only a pointer to it
// and LeaveOnJpegError casts that pointer back to the whole struct to reach the jump buffer.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void LeaveOnJpegError(j_common_ptr info)
{
    // Returns into the setjmp in CompressRgbRows with value 1, so that function cleans up and
    // reports false instead of the default error handler ending the process.
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Drops libjpeg's warnings and messages rather than printing them.
void IgnoreJpegMessage(j_common_ptr) {}

// libjpeg reports errors by a long jump, so this stays plain C: no object with a destructor lives here.
bool CompressRgbRows(const unsigned char* pixels, int width, int height, int stride, int quality,
                     unsigned char** output, unsigned long* outputSize)
{
    jpeg_compress_struct info;
    JpegErrorManager error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = LeaveOnJpegError;
    error.base.output_message = IgnoreJpegMessage;
    // setjmp gives 0 on the first pass, and any later libjpeg error jumps back here with 1.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output buffer with malloc and sets *output and *outputSize; EncodeJpeg
    // frees it.
    jpeg_mem_dest(&info, output, outputSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are found by stride, not by width * 3, because QImage pads each scanline to four
        // bytes: 101 pixels hold 303 bytes of colour but take 304 per row.
        JSAMPROW row = const_cast<unsigned char*>(pixels + static_cast<size_t>(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

std::optional<ExportFailure> WriteWhole(const std::string& path, const QByteArray& content)
{
    const WriteOutcome written =
        WriteFileSafely(path, std::string_view(content.constData(), static_cast<size_t>(content.size())));
    if (written) return std::nullopt;
    // System failures carry an error code, shown as its system text; other outcomes get their
    // message text.
    if (written.failure == WriteOutcome::Failure::System) {
        return ExportFailure{path + ": " + SystemReasonText(written.error)};
    }
    return ExportFailure{path + ": " + WriteFailureMessage(written, path).text};
}

}  // namespace

QImage RenderChartImage(const ChartModel& model, QSize size, const BarRange& range)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Both optionals are empty, so there is no cross cursor and no rubber band, and the export
    // shows only the chart.
    PaintChart(painter, model, QRect(QPoint(0, 0), size), ChartViewState{range, std::nullopt, std::nullopt});
    return image;
}

QByteArray RenderChartSvg(const ChartModel& model, QSize size, const BarRange& range)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit one layout pixel, so the file keeps the
    // bitmap's layout.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    QPainter painter(&generator);
    PaintChart(painter, model, QRect(QPoint(0, 0), size), ChartViewState{range, std::nullopt, std::nullopt});
    // Ending the painter flushes the generator's output into svg before it is returned, because
    // the painter's destructor would run only after the return value is made.
    painter.end();
    return svg;
}

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull()) { return {}; }
    // libjpeg takes packed RGB triples, which is what Format_RGB888 holds.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    const bool ok = CompressRgbRows(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
                                    quality, &output, &outputSize);
    QByteArray jpeg;
    // On failure jpeg stays empty, which SaveChartJpeg reports as a failed encoding.
    if (ok && output) { jpeg = QByteArray(reinterpret_cast<const char*>(output), static_cast<qsizetype>(outputSize)); }
    // The buffer is freed after a failure too; free does nothing with null.
    std::free(output);
    return jpeg;
}

std::optional<ExportFailure> SaveChartBitmap(const QImage& image, const std::string& path)
{
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first lets WriteWhole write the file in one go.
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        return ExportFailure{writer.errorString().toStdString()};
    }
    return WriteWhole(path, bitmap);
}

std::optional<ExportFailure> SaveChartJpeg(const QImage& image, const std::string& path, int quality)
{
    const QByteArray jpeg = EncodeJpeg(image, quality);
    if (jpeg.isEmpty()) { return ExportFailure{"JPEG encoding failed"}; }
    return WriteWhole(path, jpeg);
}

std::optional<ExportFailure> SaveChartSvg(const QByteArray& svg, const std::string& path)
{
    return WriteWhole(path, svg);
}

void CopyChartToClipboard(const QImage& image, const QByteArray& svg)
{
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(image);
    if (!svg.isEmpty()) { data->setData(QStringLiteral("image/svg+xml"), svg); }
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace morvik
