// The prompts shown as real Qt dialogs.
#include "shell/qtprompts.h"

#include "common/colours.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace vx {

namespace {

QString startPath(const Prompts::FileRequest &request)
{
    // A name such as "*.frm" shows in the dialog's name box as it does in the classic one.
    if (request.fileName.isEmpty())
        return request.folder;
    return QDir(request.folder).filePath(request.fileName);
}

// Notes whether the user picks a paper in the printer dialog, whose paper list lives in a
// properties dialog that is made only when it is first opened.
class PaperPickWatcher : public QObject
{
public:
    PaperPickWatcher() { qApp->installEventFilter(this); }
    bool picked = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == u"pageSizeCombo") {
            if (auto *sizes = qobject_cast<QComboBox *>(watched); sizes && !m_watched.contains(sizes)) {
                m_watched.append(sizes);
                connect(sizes, &QComboBox::activated, this, [this] { picked = true; });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QComboBox *> m_watched;
};

} // namespace

Prompts::Answer QtPrompts::message(const QString &text, const QString &title, Buttons buttons,
                                   Icon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(effectiveTitle(title));
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case Buttons::Ok: set = QMessageBox::Ok; break;
    case Buttons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::RetryCancel: set = QMessageBox::Retry | QMessageBox::Cancel; break;
    case Buttons::SaveDiscardCancel:
        set = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        break;
    }
    box.setStandardButtons(set);
    if (buttons == Buttons::SaveDiscardCancel) {
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    default: return Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::input(const QString &prompt, const QString &title,
                                        const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, effectiveTitle(title), prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPrompts::openFile(const FileRequest &request)
{
    const QString path = QFileDialog::getOpenFileName(m_parent, request.title, startPath(request),
                                                      qtFilter(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

std::optional<QString> QtPrompts::saveFile(const FileRequest &request)
{
    // The commands ask their own overwrite questions.
    const QString path = QFileDialog::getSaveFileName(m_parent, request.title, startPath(request),
                                                      qtFilter(request.filter), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

std::optional<quint32> QtPrompts::chooseColor(quint32 initial)
{
    const QColor color = QColorDialog::getColor(toQColor(initial), m_parent);
    if (!color.isValid())
        return std::nullopt;
    return fromQColor(color);
}

std::optional<Prompts::FontChoice> QtPrompts::chooseFont(const FontChoice &initial)
{
    QFont font(initial.family);
    font.setPointSizeF(initial.pointSize > 0 ? initial.pointSize : 8.25);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, m_parent);
    if (!ok)
        return std::nullopt;
    FontChoice choice = initial;
    choice.family = chosen.family();
    // The dialog knows whole points only: its rounding of a size like 8.25 is no change.
    if (chosen.pointSize() != font.pointSize())
        choice.pointSize = chosen.pointSizeF();
    choice.bold = chosen.bold();
    choice.italic = chosen.italic();
    choice.underline = chosen.underline();
    choice.strikeOut = chosen.strikeOut();
    return choice;
}

bool QtPrompts::printSetup(QPrinter *printer)
{
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        // No printer to choose: the paper size and orientation of the PDF file.
        QPageSetupDialog dialog(printer, m_parent);
        dialog.setWindowTitle(QStringLiteral("Page Setup (jobs go to a PDF file)"));
        return dialog.exec() == QDialog::Accepted;
    }
    // No selection or page-range choice and no print-to-file: the job prints whole sheets.
    QPrintDialog dialog(printer, m_parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    // The dialog only sets up the printer: its accept button prints nothing. The dialog
    // names the button as it shows, so the name is set once it is up. Accepting it puts
    // the queue's default paper into the printer; the paper stays the job's unless the
    // user picks one in the dialog.
    const QPageSize paper = printer->pageLayout().pageSize();
    const PaperPickWatcher paperPick;
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (auto *box : dialog.findChildren<QDialogButtonBox *>())
            if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                ok->setText(QStringLiteral("OK"));
    });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!paperPick.picked)
        printer->setPageSize(paper);
    return true;
}

void QtPrompts::beep() { QApplication::beep(); }

} // namespace vx
