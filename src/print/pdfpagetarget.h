// Pages written to a PDF file, streamed page by page; the file appears only when complete.
#pragma once

#include "print/pagetarget.h"

#include <QPainter>
#include <functional>
#include <memory>
#include <optional>

class QPdfWriter;
class QSaveFile;

namespace vx {

class PdfPageTarget : public PageTarget
{
public:
    // A laser printer's dots: line widths in dots come out as on such a printer.
    static constexpr int DefaultResolution = 600;

    PdfPageTarget(const QString &path, const QPageSize &paper);
    ~PdfPageTarget() override;

    // Asks for the file's name in prepare(), on the window's thread; nothing means cancelled.
    // begin() never asks: without a name chosen it refuses.
    void setPathChooser(std::function<std::optional<QString>()> chooser);
    void setResolution(int dotsPerInch) { m_dpi = dotsPerInch; }
    void setTitle(const QString &title) { m_title = title; }
    const QString &path() const { return m_path; }
    int pageCount() const { return m_pages; }

    QSizeF pageSize() const override;
    double dotsPerInch() const override { return m_dpi; }
    // Runs the path chooser, if there is one.
    bool prepare() override;
    bool begin() override;
    bool newPage() override;
    bool end() override;
    void abort() override;
    void setNextPageSize(const QSizeF &twips) override;
    QPainter *painter() override { return &m_painter; }
    QString errorString() const override { return m_error; }

private:
    // The failure of a write to the file, with the system's reason when there is one.
    QString writeFailure(int systemError) const;

    QString m_path;
    QPageSize m_paper;
    int m_dpi = DefaultResolution;
    QString m_title;
    std::function<std::optional<QString>()> m_chooser;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    QString m_error;
    int m_pages = 0;
};

} // namespace vx
