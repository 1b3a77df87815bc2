// The Form Editor window: surface, scroll bars and start-up format.
#include "app/formeditor.h"

#include "common/prompts.h"
#include "format/formtemplate.h"
#include "format/gridmenu.h"
#include "format/labelproduct.h"
#include "format/productcatalogue.h"
#include "format/productchooser.h"
#include "format/scrollrange.h"
#include "format/standardformats.h"
#include "formfile/filecommands.h"
#include "objects/designsurface.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "objects/viewstate.h"
#include "panels/panelcontext.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>

namespace vx {

ScreenEnvironment ScreenEnvironment::fromSystem()
{
    ScreenEnvironment env;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        env.screenPixels = screen->size();
        env.dotsPerInch = screen->logicalDotsPerInchX();
    }
    env.usMeasurement = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return env;
}

FormEditor::FormEditor(FormDocument *document, const AppSettings &settings, Prompts *prompts,
                       const ScreenEnvironment &screen, QWidget *parent)
    : QWidget(parent), m_document(document), m_settings(settings), m_prompts(prompts),
      m_screen(screen)
{
    setObjectName(QStringLiteral("Bizcard"));
    setWindowTitle(QStringLiteral("Form Editor"));
    applyWindowLook(this);
    QPalette pal = palette();
    // Greyed-out captions stay readable on the grey panels.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
    // Captions are measured at the resolution this window lays itself out with.
    setScreenDotsPerInch(m_screen.dotsPerInch);

    m_view = new ViewState(this);
    m_history = new EditHistory(m_document, this);
    m_surface = new DesignSurface(m_view, this);
    m_vscroll = new QScrollBar(Qt::Vertical, this);
    m_vscroll->setObjectName(QStringLiteral("VScroll1"));
    m_hscroll = new QScrollBar(Qt::Horizontal, this);
    m_hscroll->setObjectName(QStringLiteral("HScroll1"));
    for (QScrollBar *bar : {m_vscroll, m_hscroll}) {
        bar->setMinimum(0);
        bar->setPageStep(1);
    }
    connect(m_vscroll, &QScrollBar::valueChanged, this,
            [this](int v) { m_view->setOrigin(QPointF(m_view->origin().x(), v)); });
    connect(m_hscroll, &QScrollBar::valueChanged, this,
            [this](int h) { m_view->setOrigin(QPointF(h, m_view->origin().y())); });

    layOut();
    buildPanels();
    buildEditing();
    buildMenus();
    connectMenus();

    {
        // The form the window starts with is where the history starts: its setting up is
        // one step, forgotten at once.
        EditStep start(m_history, QStringLiteral("New Form"));
        // The measurement system decides the first grid and units.
        SheetFormat format = m_document->CurrentFormat();
        if (m_screen.usMeasurement) {
            m_view->setGridSize(360);
            format.UnitInches = true;
            format.UnitMillimetres = false;
        } else {
            m_view->setGridSize(288);
            format.UnitMillimetres = true;
            format.UnitInches = false;
            m_gridMenu->checkEntry(7);
        }
        m_gridMenu->setCurrentGridSize(m_view->gridSize());
        m_document->setCurrentFormat(format);

        loadStartupFormat();
    }
    m_history->reset();
}

void FormEditor::layOut()
{
    const double tpp = m_screen.twipsPerPixel();
    // Rounded in single precision, as this layout always was: where a length comes to a
    // half pixel, double precision can fall just short of it and round the other way.
    const auto px = [tpp](double twips) { return int(roundf(float(twips / tpp))); };
    const QSize screen = m_screen.screenPixels;
    // The window's outer width is the screen's, so its frame does not push the tool bar off.
    const int width = screen.width() - m_screen.frameWidth;
    const int height = screen.height() - px(105);
    setFixedSize(width, height);
    const int surfaceWidth = width - px(3600);
    const int surfaceHeight = height - px(1440);
    m_surface->setGeometry(0, 0, surfaceWidth, surfaceHeight);
    const int barWidth = m_vscroll->sizeHint().width();
    const int barHeight = m_hscroll->sizeHint().height();
    m_vscroll->setGeometry(surfaceWidth, 0, barWidth, surfaceHeight);
    m_hscroll->setGeometry(0, surfaceHeight, surfaceWidth, barHeight);
}

void FormEditor::loadStartupFormat()
{
    SheetFormat format = m_document->CurrentFormat();
    const QString path = m_settings.startupTemplate();
    if (!readStartupFormat(path, format)) {
        const QSizeF visible = m_surface->visibleSize();
        applyFallbackFormat(format, visible.width(), visible.height());
    }
    m_document->setCurrentFormat(format);
    showCurrentFormat(false);
}

qint16 FormEditor::GridSize() const
{
    return m_view->gridSize();
}

void FormEditor::setGridSize(qint16 size)
{
    m_view->setGridSize(size);
    m_gridMenu->setCurrentGridSize(size);
    m_surface->redrawGrid();
}

void FormEditor::showCurrentFormat(bool returnToOrigin)
{
    const SheetFormat &format = m_document->CurrentFormat();
    m_surface->setCardSize(format.LabelWidth, format.LabelHeight);
    m_surface->setRulerMeasure(format.UnitInches        ? RulerKind::Inches
                               : format.UnitMillimetres ? RulerKind::Centimetres
                                                        : RulerKind::None);
    if (returnToOrigin) {
        m_vscroll->setValue(0);
        m_hscroll->setValue(0);
        m_view->setOrigin(QPointF(0, 0));
    }
    setUpScrollBars();
    m_surface->redrawGrid();
    // Said once the surface shows what it can of the card.
    const QSizeF card(format.LabelWidth, format.LabelHeight);
    if (card.width() > MaxShownCardLength || card.height() > MaxShownCardLength)
        m_prompts->message(cardClampedMessage(card, format.UnitMillimetres), {},
                           Prompts::Buttons::Ok, Prompts::Icon::Information);
}

void FormEditor::applyStandardFormat(const StandardFormat &standard)
{
    SheetFormat format = m_document->CurrentFormat();
    standard.applyTo(format);
    applyFormat(format, QStringLiteral("Standard Format"), standard.captionText());
}

void FormEditor::applyFormat(const SheetFormat &format, const QString &stepName,
                             const QString &caption)
{
    {
        EditStep step(m_history, stepName);
        m_document->setCurrentFormat(format);
    }
    showCurrentFormat(true);
    setWindowTitle(caption);
    closeFormatControl();
}

void FormEditor::chooseLabelProduct()
{
    const ProductCatalogue catalogue = ProductCatalogue::load(productFolders(m_settings));
    ProductChooser chooser(catalogue, readRecentProducts(m_settings.RecentProductsFile), this);
    // The manual's window stays usable beside it.
    chooser.setWindowModality(Qt::WindowModal);
    connect(&chooser, &ProductChooser::helpRequested, this,
            [this, &chooser] { emit helpRequestedFor(&chooser); });
    if (chooser.exec() != QDialog::Accepted || !chooser.chosen())
        return;
    applyLabelProduct(*chooser.chosen());
}

void FormEditor::applyLabelProduct(const LabelProduct &product)
{
    const ProductSheet sheet = productSheet(product, m_document->CurrentFormat());
    m_surface->setLabelGuide(labelGuide(product), product.label);
    applyFormat(sheet.format, QStringLiteral("Label Product"),
                QStringLiteral("Form Editor (%1, %2, %3)").arg(product.name(), product.sizeText(),
                                                             product.layoutText())
                    + QString(31, u' '));
    m_productPaper = ProductPaper{sheet.format, productPaper(product)};
    passProductPaper();
    if (!m_settings.RecentProductsFile.isEmpty())
        (void)rememberRecentProduct(m_settings.RecentProductsFile, product.name());
    if (!sheet.notes.isEmpty())
        m_prompts->message(sheet.notes.join(u'\n'), QStringLiteral("Label Products"),
                           Prompts::Buttons::Ok, Prompts::Icon::Information);
}

void FormEditor::setUpScrollBars()
{
    // The card is compared with the part of it the surface shows; a bar that is hidden
    // while scrolled takes the view back to that edge, so nothing stays out of reach.
    const QSizeF visible = m_surface->visibleSize();
    const QSizeF card = m_surface->cardSize();
    const auto apply = [](QScrollBar *bar, const ScrollBarSetup &setup) {
        if (setup.visible) {
            bar->setMaximum(setup.maximum);
            bar->setSingleStep(setup.smallStep);
            bar->show();
        } else {
            bar->setValue(0);
            bar->hide();
        }
    };
    apply(m_vscroll, scrollBarFor(card.height(), visible.height()));
    apply(m_hscroll, scrollBarFor(card.width(), visible.width()));
}

void FormEditor::scrollToTop()
{
    m_vscroll->setValue(0);
}

void FormEditor::refresh()
{
    setUpScrollBars();
    m_surface->redrawGrid();
}

bool FormEditor::confirmLeave()
{
    // The form stays as it is: its work counts as saved only when it was saved.
    return m_files->settleUnsavedChanges(QStringLiteral("Exit"));
}

} // namespace vx
