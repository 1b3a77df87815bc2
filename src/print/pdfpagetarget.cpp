// PDF output through QPdfWriter into a QSaveFile.
#include "print/pdfpagetarget.h"

#include "common/units.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>

namespace vx {

PdfPageTarget::PdfPageTarget(const QString &path, const QPageSize &paper)
    : m_path(path), m_paper(paper.isValid() ? paper : defaultPaper())
{
}

PdfPageTarget::~PdfPageTarget()
{
    if (m_painter.isActive())
        abort();
}

void PdfPageTarget::setPathChooser(std::function<std::optional<QString>()> chooser)
{
    m_chooser = std::move(chooser);
}

QSizeF PdfPageTarget::pageSize() const { return paperTwips(m_paper); }

bool PdfPageTarget::prepare()
{
    if (!m_chooser)
        return true;
    const std::optional<QString> chosen = m_chooser();
    if (!chosen)
        return false;
    m_path = *chosen;
    m_chooser = nullptr; // asked once
    return true;
}

void PdfPageTarget::setNextPageSize(const QSizeF &twips)
{
    m_paper = QPageSize(twipsToPoints(twips), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (m_writer)
        m_writer->setPageSize(m_paper);
}

bool PdfPageTarget::begin()
{
    m_error.clear();
    // The name is asked in prepare(), on the window's thread: begin() may run on another,
    // where no dialog may open.
    if (m_chooser) {
        m_error = QStringLiteral("No file was chosen for the PDF.");
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_path + QStringLiteral(": ") + m_file->errorString();
        m_file.reset();
        return false;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setCreator(QStringLiteral("Vellumix"));
    if (!m_title.isEmpty())
        m_writer->setTitle(m_title);
    m_writer->setResolution(m_dpi);
    // No margins: the painter starts at the paper's corner and the offset is ours.
    m_writer->setPageLayout(QPageLayout(m_paper, QPageLayout::Portrait, QMarginsF()));
    if (!m_painter.begin(m_writer.get())) {
        m_error = m_path + QStringLiteral(": the PDF could not be started");
        m_writer.reset();
        m_file->cancelWriting();
        m_file.reset();
        return false;
    }
    setTwipsTransform(m_painter, m_dpi, origin(), scale());
    m_pages = 1;
    return true;
}

bool PdfPageTarget::newPage()
{
    if (!m_writer)
        return false;
    const bool started = m_writer->newPage();
    // Each finished page goes to the disk at once, so a full disk is found on the page it
    // fills, with the system's reason.
    errno = 0;
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError) {
        m_error = writeFailure(errno);
        return false;
    }
    if (!started) {
        m_error = m_path + QStringLiteral(": the PDF could not take another page");
        return false;
    }
    setTwipsTransform(m_painter, m_dpi, origin(), scale());
    ++m_pages;
    return true;
}

QString PdfPageTarget::writeFailure(int systemError) const
{
    return m_path + QStringLiteral(": ")
        + (systemError != 0 ? qt_error_string(systemError) : m_file->errorString());
}

bool PdfPageTarget::end()
{
    if (!m_writer)
        return false;
    const bool painted = m_painter.end();
    m_writer.reset();
    errno = 0;
    const bool flushed = painted && m_file->flush();
    const int systemError = errno;
    const bool committed = flushed && m_file->commit();
    if (!committed)
        m_error = painted ? writeFailure(flushed ? errno : systemError)
                          : m_path + QStringLiteral(": the PDF could not be finished");
    m_file.reset();
    return committed;
}

void PdfPageTarget::abort()
{
    if (m_painter.isActive())
        m_painter.end();
    m_writer.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

} // namespace vx
